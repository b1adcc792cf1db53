// What the page calls: the tool's command, run on the files the page wrote into the module's
// file system, its standard output and standard error kept for the page to read.
#include "ScanCommand.h"

#include <emscripten/emscripten.h>

#include <new>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string output;
std::string errors;

// The arguments as the page passes them: each ended by a zero byte.
std::vector<std::string> SplitArguments(const char* bytes, std::size_t size) {
    std::vector<std::string> arguments;
    std::string argument;
    for (std::size_t i = 0; i < size; ++i) {
        if (bytes[i] == '\0') {
            arguments.push_back(argument);
            argument.clear();
        } else {
            argument += bytes[i];
        }
    }
    return arguments;
}

} // namespace

extern "C" {

// The exit status the program would end with.
EMSCRIPTEN_KEEPALIVE int tavrino_scan_run(const char* arguments, std::size_t size) {
    output.clear();
    errors.clear();
    std::ostringstream out;
    std::ostringstream err;
    int status = scan::kFailed;
    try {
        // A page has no standard input to read: without a file it is a usage error, as at a
        // terminal.
        const bool inputIsTerminal = true;
        status = scan::RunScanCommand(SplitArguments(arguments, size), out, err, inputIsTerminal);
    } catch (const std::bad_alloc&) {
        // As the program says it, whatever part of the run needed the memory.
        err << "tavrino-scan: out of memory\n";
    }
    output = out.str();
    errors = err.str();
    return status;
}

EMSCRIPTEN_KEEPALIVE const char* tavrino_scan_output() {
    return output.data();
}

EMSCRIPTEN_KEEPALIVE std::size_t tavrino_scan_output_size() {
    return output.size();
}

EMSCRIPTEN_KEEPALIVE const char* tavrino_scan_errors() {
    return errors.data();
}

EMSCRIPTEN_KEEPALIVE std::size_t tavrino_scan_errors_size() {
    return errors.size();
}

// The memory of the last run's texts goes back to the module.
EMSCRIPTEN_KEEPALIVE void tavrino_scan_release() {
    std::string().swap(output);
    std::string().swap(errors);
}

} // extern "C"
