// Writes the benchmarks' synthetic device export, so that other benchmarks (the page's) measure
// the same files as the tool's.
//   tavrino_write_export INSTANCES regedit4|utf16 FILE.reg
#include "SyntheticExport.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    const std::string format = argc == 4 ? argv[2] : "";
    if (format != "regedit4" && format != "utf16") {
        std::cerr << "usage: tavrino_write_export INSTANCES regedit4|utf16 FILE.reg\n";
        return 2;
    }
    std::ofstream out(argv[3], std::ios::binary);
    WriteSyntheticExport(out, std::stoul(argv[1]),
                         format == "utf16" ? ExportFormat::kUtf16 : ExportFormat::kRegedit4);
    out.close();
    if (!out) {
        std::cerr << "tavrino_write_export: cannot write " << argv[3] << '\n';
        return 1;
    }
    return 0;
}
