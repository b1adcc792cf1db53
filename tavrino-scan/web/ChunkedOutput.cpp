#include "ChunkedOutput.h"

#include <algorithm>

namespace {

// Each chunk as large as what came before it, within these: a short run takes little memory,
// a long one few chunks.
const std::size_t kFewestChunkBytes = 64 * 1024;
const std::size_t kMostChunkBytes = 4 * 1024 * 1024;

} // namespace

std::size_t ChunkedOutput::ChunkSize(std::size_t chunk) const {
    return chunk + 1 < chunks_.size() ? chunks_[chunk].size
                                      : static_cast<std::size_t>(pptr() - pbase());
}

ChunkedOutput::int_type ChunkedOutput::overflow(int_type c) {
    if (traits_type::eq_int_type(c, traits_type::eof())) {
        return traits_type::not_eof(c);
    }
    if (!chunks_.empty()) {
        written_ += chunks_.back().size;
    }
    const std::size_t size = std::clamp(written_, kFewestChunkBytes, kMostChunkBytes);
    chunks_.push_back({std::unique_ptr<char[]>(new char[size]), size});
    char* start = chunks_.back().bytes.get();
    setp(start, start + size);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

void ChunkedOutput::Clear() {
    std::vector<Piece>().swap(chunks_);
    written_ = 0;
    setp(nullptr, nullptr);
}
