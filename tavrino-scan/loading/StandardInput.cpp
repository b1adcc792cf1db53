/*
 * Loads standard input through a copy on disk, which must live until the reader returns.
 */
#include "loading/StandardInput.h"

#include "system/StandardInputCopy.h"

namespace scan {

std::optional<engine::RegFileError> LoadStandardInput(const engine::RegFileOptions& options) {
    const char kShownName[] = "-";
    const StandardInputCopy copy;
    // The identity reported is that of the input itself, not of the copy, and is reported even
    // when the copying failed.
    if (copy.source() && options.opened) {
        options.opened(copy.source()->first, copy.source()->second);
    }
    if (!copy.error().empty()) {
        return engine::RegFileError{kShownName, 0, "cannot read the file: " + copy.error()};
    }
    engine::RegFileOptions reading = options;
    reading.shownName = kShownName;
    return engine::LoadRegFile(copy.path(), reading);
}

} // namespace scan
