/*
 * Extracts the resources of a COFF object by finding the .rsrc section in the section table and
 * walking the directory tree inside it. ReadObjectResources copies the section out first, because
 * the offsets in the tree count from the section's start. ReadDirectory then calls itself for each
 * subdirectory, carrying along the type and name found so far, and appends a resource at each
 * leaf.
 */
#include "ObjectResources.h"

#include "ByteReader.h"

#include <stdexcept>
#include <string>

namespace resources {

namespace {

constexpr std::size_t kFileHeaderSize = 20;
constexpr std::size_t kSectionHeaderSize = 40;
constexpr std::uint32_t kSubdirectory = 0x80000000;
constexpr std::uint32_t kNamed = 0x80000000;
constexpr int kLevels = 3; // type, name, language

struct Section {
    std::size_t offset = 0;
    std::size_t size = 0;
};

Section FindResourceSection(const std::vector<std::uint8_t>& bytes) {
    ByteReader header(bytes);
    header.U16(); // machine
    const std::uint16_t sections = header.U16();
    header.Bytes(12); // time stamp, symbol table, symbol count
    const std::uint16_t optionalHeaderSize = header.U16();
    // The section table follows the optional header, whose size the file header states. With a
    // size of 0 the table starts at byte 20.
    ByteReader table(bytes, kFileHeaderSize + optionalHeaderSize, bytes.size());
    for (std::uint16_t i = 0; i < sections; ++i) {
        ByteReader section = table.Span(kSectionHeaderSize);
        const std::vector<std::uint8_t> name = section.Bytes(8);
        section.Bytes(8); // virtual size and address
        const std::uint32_t size = section.U32();
        const std::uint32_t offset = section.U32();
        // The name field is eight bytes, padded with zeros when shorter, so only its beginning is
        // compared. The first section that matches is taken.
        if (std::string(name.begin(), name.end()).rfind(".rsrc", 0) == 0) {
            return {offset, size};
        }
    }
    throw std::runtime_error("no .rsrc section");
}

NameOrOrdinal ReadEntryName(const std::vector<std::uint8_t>& section, std::uint32_t name) {
    // With the high bit clear the low 16 bits are the number itself. With it set the other 31 bits
    // are the section offset of a counted UTF-16 string.
    if ((name & kNamed) == 0) {
        return NameOrOrdinal::Ordinal(static_cast<std::uint16_t>(name));
    }
    ByteReader text(section, name & ~kNamed, section.size());
    const std::uint16_t length = text.U16();
    return NameOrOrdinal::Name(text.Units(length));
}

// path is passed by value, so what a deeper level fills in never reaches its caller; entries of
// one directory overwrite the same field in turn.
void ReadDirectory(const std::vector<std::uint8_t>& section, std::uint32_t offset, int level,
                   Resource path, std::vector<Resource>& out) {
    ByteReader directory(section, offset, section.size());
    directory.Bytes(12); // characteristics, time stamp, version
    // Named and numbered entries are counted apart but stored in one run, so the sum covers both.
    const unsigned entries = directory.U16() + directory.U16();
    for (unsigned i = 0; i < entries; ++i) {
        const std::uint32_t name = directory.U32();
        const std::uint32_t target = directory.U32();
        const bool isDirectory = (target & kSubdirectory) != 0;
        // Levels 0 and 1 must lead to directories and level 2 to data. This also bounds the
        // recursion: a tree that points back at itself throws instead of recursing on.
        if (isDirectory != (level + 1 < kLevels)) {
            throw std::runtime_error("resource tree of the wrong depth");
        }
        if (level == 0) {
            path.type = ReadEntryName(section, name);
        } else if (level == 1) {
            path.name = ReadEntryName(section, name);
        } else {
            path.language = static_cast<std::uint16_t>(name);
        }
        if (isDirectory) {
            ReadDirectory(section, target & ~kSubdirectory, level + 1, path, out);
            continue;
        }
        ByteReader leaf(section, target, section.size());
        const std::uint32_t dataOffset = leaf.U32(); // from the section start until linked
        const std::uint32_t dataSize = leaf.U32();
        ByteReader data(section, dataOffset, section.size());
        path.data = data.Bytes(dataSize);
        out.push_back(path);
    }
}

} // namespace

std::vector<Resource> ReadObjectResources(const std::vector<std::uint8_t>& bytes) {
    const Section found = FindResourceSection(bytes);
    ByteReader file(bytes, found.offset, found.offset + found.size);
    const std::vector<std::uint8_t> section = file.Bytes(found.size);
    std::vector<Resource> out;
    ReadDirectory(section, 0, 0, Resource(), out);
    return out;
}

} // namespace resources
