/*
 * Parses a version resource, a tree of nodes that each hold a key, an optional value and children.
 * ReadNode takes one node from its parent's reader and calls itself for the children on a reader
 * limited to that node. ReadVersionInfo starts this on the whole resource; the other functions
 * search the children or interpret raw value bytes.
 */
#include "VersionInfo.h"

#include "ByteReader.h"

#include <stdexcept>

namespace resources {

namespace {

constexpr std::uint16_t kTextType = 1;
constexpr std::uint16_t kNodeHeaderSize = 6;

// Nodes start on 32 bits, so alignment inside a node can count from its start.
VersionNode ReadNode(ByteReader& parent) {
    // The length is only peeked at because it counts the whole node, including its own field, so
    // the span must start there.
    const std::uint16_t length = parent.PeekU16();
    if (length < kNodeHeaderSize || length > parent.Remaining()) {
        throw std::runtime_error("version node of length " + std::to_string(length) +
                                 " does not fit in " + std::to_string(parent.Remaining()));
    }
    ByteReader data = parent.Span(length);
    VersionNode node;
    node.length = data.U16();
    node.valueLength = data.U16();
    node.type = data.U16();
    node.key = data.Text();
    if (node.valueLength != 0) {
        data.AlignTo4();
        // Text states its length in 16-bit units and other values in bytes, so a length of 8 means
        // 16 bytes of text.
        const std::size_t valueBytes =
            node.type == kTextType ? 2u * node.valueLength : node.valueLength;
        node.value = data.Bytes(valueBytes);
    }
    while (!data.AtEnd()) {
        // Padding before a child belongs to no child's length. The second end check covers padding
        // that closes the node with no child after it.
        data.AlignTo4();
        if (!data.AtEnd()) {
            node.children.push_back(ReadNode(data));
        }
    }
    return node;
}

} // namespace

std::u16string VersionNode::TextValue() const {
    std::u16string text;
    // Joins byte pairs, low byte first; an odd last byte is left out and an empty value gives an
    // empty text.
    for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
        text.push_back(static_cast<char16_t>(value[i] | value[i + 1] << 8));
    }
    return text;
}

// Searches direct children only and returns the first match. The pointer refers to an element of
// this node's vector, so it must not outlive the node.
const VersionNode* VersionNode::Child(const std::u16string& childKey) const {
    for (const VersionNode& child : children) {
        if (child.key == childKey) {
            return &child;
        }
    }
    return nullptr;
}

VersionNode ReadVersionInfo(const std::vector<std::uint8_t>& bytes) {
    ByteReader data(bytes);
    VersionNode root = ReadNode(data);
    // The root must span the whole resource, so bytes left over after it are refused.
    if (root.length != bytes.size()) {
        throw std::runtime_error("version block of " + std::to_string(bytes.size()) +
                                 " bytes states length " + std::to_string(root.length));
    }
    return root;
}

FixedFileInfo ReadFixedFileInfo(const std::vector<std::uint8_t>& value) {
    if (value.size() != kFixedFileInfoSize) {
        throw std::runtime_error("fixed part of " + std::to_string(value.size()) + " bytes");
    }
    ByteReader data(value);
    FixedFileInfo info;
    // The reads follow the stored order of the fields, so they must not be rearranged.
    info.signature = data.U32();
    info.structureVersion = data.U32();
    info.fileVersionHigh = data.U32();
    info.fileVersionLow = data.U32();
    info.productVersionHigh = data.U32();
    info.productVersionLow = data.U32();
    info.fileFlagsMask = data.U32();
    info.fileFlags = data.U32();
    info.fileOs = data.U32();
    info.fileType = data.U32();
    info.fileSubtype = data.U32();
    info.fileDateHigh = data.U32();
    info.fileDateLow = data.U32();
    return info;
}

} // namespace resources
