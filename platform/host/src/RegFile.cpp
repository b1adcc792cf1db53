// Loading a .reg file: decode, parse it all, and only then change the registry.
#include "fake/RegFile.h"

#include "RegFileParser.h"
#include "fake/Registry.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fake {
namespace {

// Makes one parsed change. Operations run in file order, so a key deleted and then created again
// in the same file ends up empty but present.
void Apply(const regfile::Operation& operation) {
    switch (operation.kind) {
    case regfile::Operation::kCreateKey:
        CreateKey(operation.root, operation.path);
        break;
    case regfile::Operation::kDeleteKey:
        DeleteKey(operation.root, operation.path);
        break;
    case regfile::Operation::kSetValue:
        SetValue(operation.root, operation.path, operation.name, operation.type, operation.bytes);
        break;
    case regfile::Operation::kDeleteValue:
        DeleteValue(operation.root, operation.path, operation.name);
        break;
    }
}

} // namespace

std::string RegFileError::ToString() const {
    return file + ":" + std::to_string(line) + ": " + message;
}

// Nothing is applied until the whole text has decoded and parsed, so a fault on the last line
// leaves the registry as it was.
std::optional<RegFileError> LoadRegText(const std::string& bytes, const std::string& fileName) {
    std::optional<regfile::RegFileText> text = regfile::DecodeRegFile(bytes);
    if (!text) {
        return RegFileError{fileName, 1, "not a registry file: the header is missing or unknown"};
    }
    auto parsed = regfile::ParseRegFile(*text);
    if (auto* error = std::get_if<regfile::ParseError>(&parsed)) {
        return RegFileError{fileName, error->line, error->message};
    }
    for (const regfile::Operation& operation : std::get<std::vector<regfile::Operation>>(parsed)) {
        Apply(operation);
    }
    return std::nullopt;
}

std::optional<RegFileError> LoadRegFile(const std::string& path) {
    std::error_code error;
    std::ifstream file;
    // The error_code overload reports a missing path as false instead of throwing. Directories and
    // pipes are never opened, and opening a pipe could block.
    if (std::filesystem::is_regular_file(path, error)) {
        file.open(path, std::ios::binary);
    }
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    // An unopened stream also reads as no bytes, so is_open() tells it from an empty file, which
    // goes on and fails for its missing header.
    if (!file.is_open() || file.bad()) {
        return RegFileError{path, 0, "cannot read the file"};
    }
    return LoadRegText(bytes, path);
}

} // namespace fake
