// A console program that does nothing: what Wine's start of a program of this toolchain costs.
int main() {
    return 0;
}
