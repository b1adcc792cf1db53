// Product code that needs C++11: the build must reject it, as the device's compilers would.
int* NoPointer() {
    return nullptr;
}
