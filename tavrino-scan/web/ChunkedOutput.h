// A run's standard output kept in pieces as it comes, for the page to read: a long run's output
// costs the module its own size, where a string stream's buffer doubles, and its string copied
// whole at the end, would hold it two and three times over in memory that never shrinks.
#pragma once

#include <cstddef>
#include <memory>
#include <streambuf>
#include <vector>

class ChunkedOutput : public std::streambuf {
public:
    std::size_t Chunks() const { return chunks_.size(); }
    const char* Chunk(std::size_t chunk) const { return chunks_[chunk].bytes.get(); }
    std::size_t ChunkSize(std::size_t chunk) const;
    // Gives the memory back.
    void Clear();

protected:
    int_type overflow(int_type c) override;

private:
    struct Piece {
        std::unique_ptr<char[]> bytes;
        std::size_t size;
    };

    std::vector<Piece> chunks_;
    std::size_t written_ = 0; // in the chunks before the last
};
