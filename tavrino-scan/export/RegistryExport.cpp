/*
 * Chooses where the export goes and turns a failure at any stage into one text, which
 * ExportRegistry reports with the path. An empty text means success.
 */
#include "export/RegistryExport.h"

#include "export/ExportTarget.h"

#include "engine/RegFileWriter.h"

#include <cstdio>
#include <string>

namespace scan {
namespace {

// Why the export could not be written whole; empty when it was.
std::string WriteExport(const std::string& path, const FileIdentities& read, std::ostream& out) {
    if (path == kExportToOutput) {
        return engine::WriteRegFile(out);
    }
    ExportTarget target(path);
    std::FILE* stream = target.Open(read);
    if (!stream) {
        return target.error();
    }
    const std::string failure = engine::WriteRegFile(stream);
    if (!failure.empty()) {
        // Returning without a commit lets the target's destructor close and remove the temporary
        // file, so the named file keeps its old content.
        return failure;
    }
    return target.Commit() ? "" : target.error();
}

} // namespace

bool ExportRegistry(const std::string& path, const FileIdentities& read, std::ostream& out,
                    std::ostream& err) {
    const std::string failure = WriteExport(path, read, out);
    if (failure.empty()) {
        return true;
    }
    err << "tavrino-scan: --export: cannot write " << path << ": " << failure << '\n';
    return false;
}

} // namespace scan
