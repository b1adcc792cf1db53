#include "RunProgram.h"

#include "ScanCommand.h"

#include <new>

namespace scan {

int RunProgram(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    try {
        return RunScanCommand(arguments, out, err);
    } catch (const std::bad_alloc&) {
        // As when a file cannot be loaded, whatever part of the run needed the memory.
        err << "tavrino-scan: out of memory\n";
        return kFailed;
    }
}

} // namespace scan
