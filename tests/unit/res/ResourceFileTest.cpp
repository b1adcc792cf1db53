/*
 * Tests the resource file parser on files built in memory, independent of the compiled resources.
 * ResourceFileWriter appends entries to a public byte vector and returns itself, so calls chain; a
 * test hands those bytes, whole or cut short, to ReadResourceFile. A valid file starts with a call
 * to Empty.
 */
#include "ResourceFile.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace resources {
namespace {

// Writes resource files entry by entry, as a resource compiler lays them out.
class ResourceFileWriter {
public:
    // The memory flags are given as 0 because the parser wants them zero in this entry, while
    // Entry's default is 0x1030.
    ResourceFileWriter& Empty() {
        return Entry(NameOrOrdinal::Ordinal(0), NameOrOrdinal::Ordinal(0), {}, 0, 0);
    }

    ResourceFileWriter& Entry(const NameOrOrdinal& type, const NameOrOrdinal& name,
                              const std::vector<std::uint8_t>& data, std::uint16_t language,
                              std::uint16_t memoryFlags = 0x1030) {
        std::vector<std::uint8_t> names;
        Put(names, type);
        Put(names, name);
        // Pads the names to 32 bits so that the fixed fields start aligned: DATA takes 10 bytes
        // and ODD 8, and these 18 become 20.
        names.resize((names.size() + 3) / 4 * 4);
        // The stated size leaves out the padding added at the end, so three bytes of data are
        // stated as 3 though they take up 4.
        U32(static_cast<std::uint32_t>(data.size()));
        U32(static_cast<std::uint32_t>(8 + names.size() + 16));
        bytes.insert(bytes.end(), names.begin(), names.end());
        U32(0); // data version
        U16(memoryFlags);
        U16(language);
        U32(0); // version
        U32(0); // characteristics
        bytes.insert(bytes.end(), data.begin(), data.end());
        // Pads the whole vector, which aligns the next entry because every entry begins at a
        // multiple of 4.
        bytes.resize((bytes.size() + 3) / 4 * 4);
        return *this;
    }

    std::vector<std::uint8_t> bytes;

private:
    static void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
        out.push_back(value & 0xFF);
        out.push_back(value >> 8);
    }
    // The unit 0xFFFF announces a number in the next unit; a text is written as its units and a
    // closing zero.
    static void Put(std::vector<std::uint8_t>& out, const NameOrOrdinal& id) {
        if (id.isOrdinal) {
            Put16(out, 0xFFFF);
            Put16(out, id.ordinal);
            return;
        }
        for (char16_t unit : id.name) {
            Put16(out, unit);
        }
        Put16(out, 0);
    }
    void U16(std::uint16_t value) { Put16(bytes, value); }
    void U32(std::uint32_t value) {
        U16(value & 0xFFFF);
        U16(value >> 16);
    }
};

TEST(ResourceFile, ReadsNumberedAndNamedEntriesAfterTheEmptyOne) {
    ResourceFileWriter file;
    file.Empty()
        .Entry(NameOrOrdinal::Ordinal(10), NameOrOrdinal::Ordinal(59139), {1, 2, 3}, 0x0409)
        .Entry(NameOrOrdinal::Name(u"DATA"), NameOrOrdinal::Name(u"ODD"), {4}, 0x0407);
    const std::vector<Resource> set = ReadResourceFile(file.bytes);
    ASSERT_EQ(2u, set.size());
    EXPECT_EQ(NameOrOrdinal::Ordinal(10), set[0].type);
    EXPECT_EQ(NameOrOrdinal::Ordinal(59139), set[0].name);
    EXPECT_EQ((std::vector<std::uint8_t>{1, 2, 3}), set[0].data) << "padding is not data";
    EXPECT_EQ(0x0409, set[0].language);
    EXPECT_EQ(0x1030, set[0].memoryFlags);
    EXPECT_EQ(NameOrOrdinal::Name(u"DATA"), set[1].type);
    EXPECT_EQ(NameOrOrdinal::Name(u"ODD"), set[1].name);
    EXPECT_EQ(std::vector<std::uint8_t>{4}, set[1].data);
    EXPECT_EQ(0x0407, set[1].language);
}

TEST(ResourceFile, RefusesAFileThatDoesNotStartWithTheEmptyEntry) {
    ResourceFileWriter file;
    file.Entry(NameOrOrdinal::Ordinal(10), NameOrOrdinal::Ordinal(1), {1}, 0x0409);
    // This entry is well formed, so the refusal comes from its being first. The empty input below
    // has no first entry at all.
    EXPECT_THROW(ReadResourceFile(file.bytes), std::runtime_error);
    EXPECT_THROW(ReadResourceFile({}), std::runtime_error);
}

TEST(ResourceFile, RefusesAnEntryWhoseDataPassesTheEnd) {
    ResourceFileWriter file;
    file.Empty().Entry(NameOrOrdinal::Ordinal(10), NameOrOrdinal::Ordinal(1), {1, 2, 3, 4}, 0x0409);
    // Four bytes of data need no padding, so dropping the last byte cuts into the data itself.
    file.bytes.resize(file.bytes.size() - 1);
    EXPECT_THROW(ReadResourceFile(file.bytes), std::exception);
}

} // namespace
} // namespace resources
