/*
 * Loads standard input by way of a copy that has a path, while messages show it as a dash.
 */
#include "loading/StandardInput.h"

#include "system/StandardInputCopy.h"

namespace scan {

std::optional<host::RegFileError> LoadStandardInput(const host::RegFileOptions& options) {
    const char kShownName[] = "-";
    const StandardInputCopy copy;
    if (!copy.error().empty()) {
        return host::RegFileError{kShownName, 0, "cannot read the file: " + copy.error()};
    }
    // The caller's options also serve the other files, so theirs stay unchanged.
    host::RegFileOptions reading = options;
    reading.shownName = kShownName;
    return host::LoadRegFile(copy.path(), reading);
}

} // namespace scan
