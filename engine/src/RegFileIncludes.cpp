#include "RegFileIncludes.h"

#include "Environment.h"
#include "PathSeparators.h"
#include "engine/Utf.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>

namespace engine::regfile {
namespace {

const std::u16string_view kInclude = u"#include";

std::u16string_view QuotedPath(const RegFileLines& lines, std::u16string_view line) {
    const std::u16string_view quoted = Trim(line.substr(kInclude.size()));
    if (quoted.size() < 2 || quoted.front() != u'"' || quoted.back() != u'"' ||
        quoted.substr(1, quoted.size() - 2).find(u'"') != std::u16string_view::npos) {
        Fail(lines, "#include is not #include \"PATH\"");
    }
    return quoted.substr(1, quoted.size() - 2);
}

// No system takes a longer path; a longer one is a fault of the file, however it was made.
const std::size_t kMostPathUnits = 32767;
// What a message quotes of a path or a name.
const std::size_t kShownUnits = 200;

// The text, or its first part and "..." when it is longer.
std::string Shown(std::u16string_view text) {
    if (text.size() <= kShownUnits) {
        return ToUtf8(std::u16string(text));
    }
    const bool pairCut = IsHighSurrogate(text[kShownUnits - 1]);
    return ToUtf8(std::u16string(text.substr(0, kShownUnits - (pairCut ? 1 : 0)))) + "...";
}

std::string Shown(const std::string& utf8) {
    return Shown(FromUtf8(utf8));
}

std::string Quoted(std::u16string_view text) {
    return "\"" + Shown(text) + "\"";
}

void CheckPathLength(const RegFileLines& lines, std::u16string_view path) {
    if (path.size() > kMostPathUnits) {
        Fail(lines, "include path longer than " + std::to_string(kMostPathUnits) +
                        " characters: " + Quoted(path));
    }
}

// The path with each $(NAME) filled in, with the system's separators; nothing, with the name
// in unknown, when a name is neither defined nor in the environment. Its length is checked as
// it grows, so that names filled in over and over end at the bound.
std::optional<std::string> Expand(const RegFileLines& lines, std::u16string_view path,
                                  const Defines& defines, std::u16string& unknown) {
    std::u16string expanded;
    bool closeAhead = true; // whether a `)` is still to come: each is looked for once
    for (std::size_t at = 0; at < path.size();) {
        std::size_t close = std::u16string_view::npos;
        if (closeAhead && path.substr(at, 2) == u"$(") {
            close = path.find(u')', at);
            closeAhead = close != std::u16string_view::npos;
        }
        if (close == std::u16string_view::npos) {
            expanded += path[at++];
        } else {
            const std::u16string name(path.substr(at + 2, close - at - 2));
            const std::u16string* defined = defines.Find(name);
            const std::optional<std::string> environment =
                defined ? std::nullopt : EnvironmentValue(ToUtf8(name));
            if (!defined && !environment) {
                unknown = name;
                return std::nullopt;
            }
            expanded += defined ? *defined : FromUtf8(*environment);
            at = close + 1;
        }
        CheckPathLength(lines, expanded);
    }
    return WithSystemSeparators(ToUtf8(expanded));
}

// A relative path is taken from the including file's folder.
std::string Resolve(const std::string& path, const std::string& includer) {
    const std::size_t slash = LastPathSeparator(includer);
    if (path.empty() || IsRootedPath(path) || slash == std::string::npos) {
        return path;
    }
    return includer.substr(0, slash + 1) + path;
}

// "a.reg -> b.reg -> a.reg" when the file is one of those being read.
std::optional<std::string> CycleTo(const std::vector<OpenFile>& files, const FileIdentity& file,
                                   const std::string& path) {
    for (std::size_t first = 0; first < files.size(); ++first) {
        if (files[first].identity == file) {
            std::string cycle;
            for (std::size_t at = first; at < files.size(); ++at) {
                cycle += Shown(files[at].path) + " -> ";
            }
            return cycle + Shown(path);
        }
    }
    return std::nullopt;
}

// Files that include each other more than once grow the work exponentially, within any depth.
void CountIncluded(const RegFileLines& lines, const IncludedFile& file, Reading& reading) {
    const char* const kOverAndOver = " in all (files included over and over?)";
    if (++reading.includesRead > kMostIncludesRead) {
        Fail(lines, "includes read more than " + std::to_string(kMostIncludesRead) + " files" +
                        kOverAndOver);
    }
    reading.includedBytes += file.size;
    if (reading.includedBytes > kMostIncludedBytes) {
        Fail(lines, "includes read more than " + std::to_string(kMostIncludedBytes >> 20) + " MiB" +
                        kOverAndOver);
    }
}

void ReadIncluded(ByteSource& file, const std::string& path, Reading& reading) {
    try {
        RegFileLines lines(file);
        if (lines.HasHeader()) {
            reading.section.reset();
        }
        ParseRegFile(lines, reading);
    } catch (ParseError& fault) {
        if (fault.file.empty()) {
            fault.file = path;
        }
        throw;
    } catch (const ReadFailure& failure) {
        throw ParseError{0, "cannot read the file: " + failure.reason, path};
    }
}

} // namespace

bool IsIncludeLine(std::u16string_view line) {
    return StartsWithNoCase(line, kInclude) &&
           (line.size() == kInclude.size() || line[kInclude.size()] == u' ' ||
            line[kInclude.size()] == u'\t' || line[kInclude.size()] == u'"');
}

void IncludeFile(RegFileLines& lines, std::u16string_view line, Reading& reading) {
    const std::u16string_view written = QuotedPath(lines, line);
    if (!reading.options.followIncludes) {
        Warn(reading, lines.Number(), Quoted(written) + " not included");
        return;
    }
    std::u16string unknown;
    const std::optional<std::string> expanded = Expand(lines, written, reading.defines, unknown);
    if (!expanded) {
        Warn(reading, lines.Number(),
             "cannot include " + Quoted(written) + ": $(" + Shown(unknown) + ") is not defined");
        return;
    }
    const std::string path = Resolve(*expanded, reading.files.back().path);
    CheckPathLength(lines, FromUtf8(path));
    IncludedFile file;
    try {
        file = reading.includeFiles.Open(path);
    } catch (const ReadFailure& failure) {
        Warn(reading, lines.Number(), "cannot include \"" + Shown(path) + "\": " + failure.reason);
        return;
    }
    if (reading.options.opened) {
        reading.options.opened(file.identity.device, file.identity.inode);
    }
    if (const std::optional<std::string> cycle = CycleTo(reading.files, file.identity, file.path)) {
        Fail(lines, "include cycle: " + *cycle);
    }
    if (reading.files.size() > static_cast<std::size_t>(kMostIncludeDepth)) {
        Fail(lines, "includes nested deeper than " + std::to_string(kMostIncludeDepth) + " files");
    }
    CountIncluded(lines, file, reading);
    lines.ReleaseLine();
    reading.files.push_back(OpenFile{file.path, file.identity});
    ReadIncluded(*file.bytes, file.path, reading);
    reading.files.pop_back();
}

} // namespace engine::regfile
