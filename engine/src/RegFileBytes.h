// The bytes of a .reg file, a buffer at a time, from memory or from a file.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::regfile {

// Why a file cannot be read, as the system says it ("Permission denied").
struct ReadFailure {
    std::string reason;
};

class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Up to size bytes into buffer; 0 only at the end. Throws ReadFailure.
    virtual std::size_t Read(char* buffer, std::size_t size) = 0;
};

// Which file it is, whatever path reached it: a file may not include itself.
struct FileIdentity {
    unsigned long long device;
    unsigned long long inode;
    bool operator==(const FileIdentity& other) const {
        return device == other.device && inode == other.inode;
    }
};

// The bytes a load reads from the start again.
class RewindableBytes : public ByteSource {
public:
    virtual void Rewind() = 0;
};

class TextBytes : public RewindableBytes {
public:
    explicit TextBytes(std::string_view text) : text_(text), rest_(text) {}
    std::size_t Read(char* buffer, std::size_t size) override;
    void Rewind() override { rest_ = text_; }

private:
    std::string_view text_;
    std::string_view rest_;
};

// Only a regular file: a file is read twice, once to check it and once to load it.
class FileBytes : public RewindableBytes {
public:
    // Throws ReadFailure when the path is no regular file that can be opened for reading.
    explicit FileBytes(const std::string& path);
    ~FileBytes() override;
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    std::size_t Read(char* buffer, std::size_t size) override;
    // Back to the first byte.
    void Rewind() override;
    const FileIdentity& Identity() const { return identity_; }
    // In bytes, as the file was when it was opened.
    unsigned long long Size() const { return size_; }

private:
    int fd_;
    FileIdentity identity_;
    unsigned long long size_;
};

// A file an #include line reaches.
struct IncludedFile {
    std::string path; // as it was found
    FileIdentity identity;
    unsigned long long size;
    std::unique_ptr<ByteSource> bytes;
};

// Where includes find their files.
class IncludeFiles {
public:
    virtual ~IncludeFiles() = default;
    // The file at the path, or one spelled in other letter case; throws ReadFailure.
    virtual IncludedFile Open(const std::string& path) const = 0;
};

// The file system, as device build trees are written on it: ignoring letter case.
class DiskFiles : public IncludeFiles {
public:
    IncludedFile Open(const std::string& path) const override;
};

// Named texts in memory, the nth one's identity {0, n}; nothing else can be included.
class MemoryFiles : public IncludeFiles {
public:
    explicit MemoryFiles(const std::vector<std::pair<std::string, std::string>>& files)
        : files_(files) {}
    IncludedFile Open(const std::string& path) const override;

private:
    const std::vector<std::pair<std::string, std::string>>& files_;
};

} // namespace engine::regfile
