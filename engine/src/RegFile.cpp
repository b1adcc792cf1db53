// Loading a .reg file and the files it includes: all of it or, at a fault, nothing.
#include "RegFileParser.h"
#include "RegistryNames.h"
#include "RegistryState.h"

#include "engine/RegFile.h"

#include <new>
#include <stdexcept>

namespace engine {
namespace {

class CheckOnly : public regfile::Changes {
public:
    void SetKey(HKEY, std::u16string_view) override {}
    void DeleteKey(HKEY, std::u16string_view) override {}
    void SetValue(std::u16string_view, const regfile::ValueData&) override {}
    void DeleteValue(std::u16string_view) override {}
};

// Each value goes into the key of the last key line, whose path the parser has checked.
class RegistryChanges : public regfile::Changes {
public:
    // Exports list the subkeys of a key one after the other: their parent is looked up once.
    void SetKey(HKEY root, std::u16string_view path) override {
        const std::size_t slash = path.rfind(u'\\');
        const std::u16string_view parentPath =
            slash == std::u16string_view::npos ? std::u16string_view() : path.substr(0, slash);
        const std::u16string_view name =
            slash == std::u16string_view::npos ? path : path.substr(slash + 1);
        if (!parent_ || root != parentRoot_ || parentPath.size() != parentPath_.size() ||
            !registry::SameUnits(parentPath.data(), parentPath_.data(), parentPath.size())) {
            registry::Key& rootKey = *registry::RootKey(root);
            parent_ = parentPath.empty() ? &rootKey : registry::MakeKey(rootKey, parentPath);
            parentRoot_ = root;
            parentPath_.assign(parentPath);
        }
        key_ = name.empty() ? parent_ : &parent_->MakeSubkey(name);
    }
    void DeleteKey(HKEY root, std::u16string_view path) override {
        registry::DeleteKey(*registry::RootKey(root), path);
        key_ = nullptr;
        parent_ = nullptr;
    }
    void SetValue(std::u16string_view name, const regfile::ValueData& value) override {
        value.WriteTo(key_->SetValueData(name, value.type, value.Size()));
    }
    void DeleteValue(std::u16string_view name) override { key_->DeleteValue(name); }

private:
    registry::Key* key_ = nullptr;
    registry::Key* parent_ = nullptr;
    HKEY parentRoot_ = NULL;
    std::u16string parentPath_;
};

struct Source {
    const regfile::OpenFile& file;
    const regfile::IncludeFiles& includeFiles;
};

// Warnings are told by the run that checks, so that each is told once.
std::optional<regfile::ParseError> Read(regfile::ByteSource& bytes, const Source& source,
                                        regfile::Changes& changes, const RegFileOptions& options,
                                        bool checking) {
    regfile::Reading reading(changes, options, source.includeFiles, checking);
    const regfile::OpenFile& file = source.file;
    reading.files.push_back(file);
    try {
        regfile::RegFileLines lines(bytes);
        if (options.emptyIsError && lines.HoldsNoByte()) {
            return regfile::ParseError{0, "the file is empty: not a byte in it"};
        }
        regfile::ParseRegFile(lines, reading);
    } catch (const regfile::ParseError& fault) {
        return fault;
    }
    return std::nullopt;
}

RegFileError ErrorOf(const std::string& file, const regfile::ParseError& fault) {
    return RegFileError{fault.file.empty() ? file : fault.file, fault.line, fault.message};
}

// Into an empty registry a file is read once: a fault empties it again, which puts it back as
// it was. Into one that holds keys, once to check it and only then again to change it.
std::optional<RegFileError> LoadFrom(regfile::RewindableBytes& bytes, const Source& source,
                                     const RegFileOptions& options) {
    const std::string& path = source.file.path;
    if (registry::RootsHoldNothing()) {
        RegistryChanges registry;
        try {
            if (const std::optional<regfile::ParseError> fault =
                    Read(bytes, source, registry, options, true)) {
                registry::EmptyRoots();
                return ErrorOf(path, *fault);
            }
        } catch (...) {
            registry::EmptyRoots();
            throw;
        }
        return std::nullopt;
    }
    CheckOnly none;
    if (const std::optional<regfile::ParseError> fault = Read(bytes, source, none, options, true)) {
        return ErrorOf(path, *fault);
    }
    bytes.Rewind();
    RegistryChanges registry;
    if (const std::optional<regfile::ParseError> fault =
            Read(bytes, source, registry, options, false)) {
        RegFileError error = ErrorOf(path, *fault);
        error.message += " (the file changed while it was read)";
        return error;
    }
    return std::nullopt;
}

std::optional<RegFileError> LoadText(const std::string& text, const Source& source,
                                     const RegFileOptions& options) {
    regfile::TextBytes bytes(text);
    return LoadFrom(bytes, source, options);
}

std::optional<RegFileError> LoadFile(const std::string& path, const std::string& shown,
                                     const RegFileOptions& options) {
    try {
        regfile::FileBytes bytes(path);
        if (options.opened) {
            options.opened(bytes.Identity().device, bytes.Identity().inode);
        }
        const regfile::OpenFile file{shown, bytes.Identity()};
        const regfile::DiskFiles disk;
        return LoadFrom(bytes, Source{file, disk}, options);
    } catch (const regfile::ReadFailure& failure) {
        return RegFileError{shown, 0, "cannot read the file: " + failure.reason};
    }
}

// A load that runs out of memory, or makes a value larger than the registry holds, ends with
// an error; what it read up to there may stay loaded in a registry that held keys before.
template <class Load>
std::optional<RegFileError> Bounded(const std::string& file, const Load& load) {
    try {
        return load();
    } catch (const std::bad_alloc&) {
        return RegFileError{file, 0, "out of memory while loading the file"};
    } catch (const std::length_error& error) {
        return RegFileError{file, 0, std::string("cannot load the file: ") + error.what()};
    }
}

} // namespace

std::string RegFileError::ToString() const {
    return file + (line == 0 ? "" : ":" + std::to_string(line)) + ": " + message;
}

std::optional<RegFileError> LoadRegText(const std::string& bytes, const std::string& fileName,
                                        const RegFileOptions& options) {
    const regfile::OpenFile file{fileName, std::nullopt};
    const regfile::DiskFiles disk;
    return Bounded(fileName, [&] { return LoadText(bytes, Source{file, disk}, options); });
}

std::optional<RegFileError>
LoadRegTexts(const std::vector<std::pair<std::string, std::string>>& files,
             const RegFileOptions& options) {
    const regfile::OpenFile file{files.front().first, regfile::FileIdentity{0, 0}};
    const regfile::MemoryFiles memory(files);
    return Bounded(file.path, [&] {
        return LoadText(files.front().second, Source{file, memory}, options);
    });
}

std::optional<RegFileError> LoadRegFile(const std::string& path, const RegFileOptions& options) {
    const std::string& shown = options.shownName.empty() ? path : options.shownName;
    return Bounded(shown, [&] { return LoadFile(path, shown, options); });
}

} // namespace engine
