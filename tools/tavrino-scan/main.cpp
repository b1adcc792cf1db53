#include "ScanCommand.h"

#include <iostream>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return scan::RunScanCommand(arguments, std::cout, std::cerr);
}
