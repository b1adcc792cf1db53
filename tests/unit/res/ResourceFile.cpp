/*
 * Parses a compiled resource file in one forward pass, and loads whole files into memory.
 * ReadResourceFile demands the empty entry, then calls ReadEntry until the reader reaches its end.
 * This works because each call leaves the reader where the next entry starts.
 */
#include "ResourceFile.h"

#include "ByteReader.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace resources {

namespace {

constexpr std::uint32_t kFixedHeaderSize = 8;     // DataSize and HeaderSize
constexpr std::uint32_t kTrailingHeaderSize = 16; // DataVersion to Characteristics
constexpr std::uint32_t kEmptyEntryHeaderSize = 32;

struct Entry {
    Resource resource;
    std::uint32_t headerSize = 0;
};

Entry ReadEntry(ByteReader& file) {
    const std::size_t start = file.Offset();
    Entry entry;
    const std::uint32_t dataSize = file.U32();
    entry.headerSize = file.U32();
    // The stated size includes the 8 bytes already read, so they are added back to what remains.
    // The lower bound of 24 keeps the subtraction below from wrapping around.
    if (entry.headerSize < kFixedHeaderSize + kTrailingHeaderSize ||
        entry.headerSize > file.Remaining() + kFixedHeaderSize) {
        throw std::runtime_error("entry at " + std::to_string(start) + ": bad header size");
    }
    ByteReader header = file.Span(entry.headerSize - kFixedHeaderSize);
    entry.resource.type = header.ReadNameOrOrdinal();
    entry.resource.name = header.ReadNameOrOrdinal();
    header.AlignTo4();
    entry.resource.dataVersion = header.U32();
    entry.resource.memoryFlags = header.U16();
    entry.resource.language = header.U16();
    entry.resource.version = header.U32();
    entry.resource.characteristics = header.U32();
    // The names vary in length, so the stated size is confirmed only once the fields have used up
    // the header exactly.
    if (!header.AtEnd()) {
        throw std::runtime_error("entry at " + std::to_string(start) +
                                 ": header size does not match its fields");
    }
    entry.resource.data = file.Bytes(dataSize);
    // The last entry may end without padding, so alignment is skipped at the end of the file.
    if (!file.AtEnd()) {
        file.AlignTo4();
    }
    return entry;
}

// Two numbered names take 4 bytes each, so the header size is 8 + 8 + 16 = 32.
bool IsEmptyEntry(const Entry& entry) {
    const Resource& r = entry.resource;
    return entry.headerSize == kEmptyEntryHeaderSize && r.data.empty() &&
           r.type == NameOrOrdinal::Ordinal(0) && r.name == NameOrOrdinal::Ordinal(0) &&
           r.dataVersion == 0 && r.memoryFlags == 0 && r.language == 0 && r.version == 0 &&
           r.characteristics == 0;
}

} // namespace

std::vector<Resource> ReadResourceFile(const std::vector<std::uint8_t>& bytes) {
    ByteReader file(bytes);
    // Empty input is refused here, before ReadEntry tries to read from it.
    if (file.AtEnd() || !IsEmptyEntry(ReadEntry(file))) {
        throw std::runtime_error("not a resource file: no empty entry first");
    }
    std::vector<Resource> resources;
    while (!file.AtEnd()) {
        resources.push_back(ReadEntry(file).resource);
    }
    return resources;
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot open " + path);
    }
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

} // namespace resources
