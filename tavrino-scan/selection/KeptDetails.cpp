#include "selection/KeptDetails.h"

#include <algorithm>

namespace scan {
namespace {

const std::size_t kBlockUnits = 1 << 16;

} // namespace

// A port's texts longer than a block get one of their own, after which the next port starts
// a block.
char16_t* KeptDetails::Room(std::size_t units) {
    if (units > kBlockUnits) {
        blocks_.emplace_back(new char16_t[units]);
        used_ = kBlockUnits;
        return blocks_.back().get();
    }
    if (blocks_.empty() || units > kBlockUnits - used_) {
        blocks_.emplace_back(new char16_t[kBlockUnits]);
        used_ = 0;
    }
    char16_t* room = blocks_.back().get() + used_;
    used_ += units;
    return room;
}

std::size_t KeptDetails::Keep(const PortDetails& details) {
    Kept kept{nullptr,
              static_cast<std::uint32_t>(details.key.size()),
              {},
              0,
              details.source,
              details.index,
              details.channel};
    const auto texts = details.Texts();
    std::size_t units = kept.keyLength;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (texts[i]->Held()) {
            kept.held |= static_cast<std::uint8_t>(1u << i);
            kept.lengths[i] = static_cast<std::uint32_t>(texts[i]->View().size());
            units += kept.lengths[i];
        }
    }
    char16_t* at = Room(units);
    kept.units = at;
    at = std::copy(details.key.begin(), details.key.end(), at);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (kept.held & (1u << i)) {
            const std::u16string_view text = texts[i]->View();
            at = std::copy(text.begin(), text.end(), at);
        }
    }
    kept_.push_back(kept);
    return kept_.size() - 1;
}

void KeptDetails::CopyTo(std::size_t place, PortDetails& details) const {
    const Kept& kept = kept_[place];
    details.Clear();
    details.source = kept.source;
    details.index = kept.index;
    details.channel = kept.channel;
    const char16_t* at = kept.units;
    details.key.assign(at, kept.keyLength);
    at += kept.keyLength;
    const auto texts = details.Texts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (kept.held & (1u << i)) {
            texts[i]->Assign(std::u16string_view(at, kept.lengths[i]));
            at += kept.lengths[i];
        }
    }
}

void KeptDetails::Clear() {
    kept_.clear();
    blocks_.clear();
    used_ = 0;
}

} // namespace scan
