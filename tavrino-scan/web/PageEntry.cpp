// What the page calls: the tool's command, run on the files the page wrote into the module's
// file system, its standard output and standard error kept for the page to read.
#include "ChunkedOutput.h"
#include "ScanCommand.h"

#include <emscripten/emscripten.h>

#include <new>
#include <sstream>
#include <string>
#include <vector>

namespace {

ChunkedOutput output;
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
    output.Clear();
    errors.clear();
    std::ostream out(&output);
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
    out.flush();
    errors = err.str();
    return status;
}

// The output in the order it came, chunk by chunk.
EMSCRIPTEN_KEEPALIVE std::size_t tavrino_scan_output_chunks() {
    return output.Chunks();
}

EMSCRIPTEN_KEEPALIVE const char* tavrino_scan_output_chunk(std::size_t chunk) {
    return output.Chunk(chunk);
}

EMSCRIPTEN_KEEPALIVE std::size_t tavrino_scan_output_chunk_size(std::size_t chunk) {
    return output.ChunkSize(chunk);
}

EMSCRIPTEN_KEEPALIVE const char* tavrino_scan_errors() {
    return errors.data();
}

EMSCRIPTEN_KEEPALIVE std::size_t tavrino_scan_errors_size() {
    return errors.size();
}

// The memory of the last run's texts goes back to the module.
EMSCRIPTEN_KEEPALIVE void tavrino_scan_release() {
    output.Clear();
    std::string().swap(errors);
}

} // extern "C"
