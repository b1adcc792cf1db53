#include "RunProgram.h"

#include <iostream>

int main(int argc, char** argv) {
    // Nothing here writes through C's stdio: the streams keep buffers of their own, which
    // costs a port's line a copy instead of a call each piece. cerr flushes cout first.
    std::ios_base::sync_with_stdio(false);
    return scan::RunProgram(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
