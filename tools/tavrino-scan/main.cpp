#include "RunProgram.h"
#include "output/StandardOutput.h"

#include <iostream>

int main(int argc, char** argv) {
    scan::StandardOutputBuffer standardOutput;
    std::ostream out(&standardOutput);
    return scan::RunProgram(std::vector<std::string>(argv + 1, argv + argc), out, std::cerr);
}
