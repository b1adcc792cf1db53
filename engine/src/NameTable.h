// Entries found by name: kept in a vector, looked through in turn while there are few of them
// and through a NameIndex once there are more, made when a name is first looked for: a table
// filled and never searched costs no index. NameOf(entry) gives an entry's name, and
// MayBeNamed(entry, name) rules an entry out without reading its name where it can.
#pragma once

#include "NameIndex.h"
#include "RegistryNames.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine::registry {

template <class Entry> class NameTable {
public:
    Entry* Find(std::u16string_view name) {
        const std::optional<std::uint32_t> position = Position(name);
        return position ? &entries_[*position] : nullptr;
    }
    const Entry* Find(std::u16string_view name) const {
        return const_cast<NameTable*>(this)->Find(name);
    }

    // For a name the table does not hold yet; the entry goes last.
    Entry& Add(Entry entry) {
        // Most keys hold up to three values, and room for three pointers is the C heap's
        // smallest block, as room for one is.
        if (entries_.empty()) {
            entries_.reserve(3);
        }
        entries_.push_back(std::move(entry));
        const std::uint32_t position = static_cast<std::uint32_t>(entries_.size() - 1);
        if (index_) {
            index_->Add(HashName(NameOf(entries_.back())), position);
        }
        return entries_.back();
    }

    // The last entry moves into the place of the one taken.
    std::optional<Entry> Take(std::u16string_view name) {
        const std::optional<std::uint32_t> position = Position(name);
        if (!position) {
            return std::nullopt;
        }
        const std::uint32_t last = static_cast<std::uint32_t>(entries_.size() - 1);
        if (index_) {
            index_->Remove(HashName(name), *position);
            if (*position != last) {
                index_->Move(HashName(NameOf(entries_[last])), last, *position);
            }
        }
        Entry taken = std::move(entries_[*position]);
        if (*position != last) {
            entries_[*position] = std::move(entries_[last]);
        }
        entries_.pop_back();
        return taken;
    }

    // Where the entry of that name is, as At takes it.
    std::optional<std::uint32_t> Position(std::u16string_view name) const {
        if (!index_ && entries_.size() > kLookedThroughInTurn) {
            MakeIndex();
        }
        if (index_) {
            return index_->Find(HashName(name), [&](std::uint32_t position) {
                return MayBeNamed(entries_[position], name) &&
                       SameName(NameOf(entries_[position]), name);
            });
        }
        for (std::uint32_t i = 0; i < entries_.size(); ++i) {
            ++entriesVisited;
            if (MayBeNamed(entries_[i], name) && SameName(NameOf(entries_[i]), name)) {
                return i;
            }
        }
        return std::nullopt;
    }

    std::size_t Size() const { return entries_.size(); }
    const Entry& At(std::size_t position) const { return entries_[position]; }

    std::vector<Entry> TakeAll() {
        index_.reset();
        std::vector<Entry> all;
        all.swap(entries_);
        return all;
    }

private:
    static const std::size_t kLookedThroughInTurn = 8;

    void MakeIndex() const {
        index_ = std::make_unique<NameIndex>(entries_.size());
        for (std::uint32_t i = 0; i < entries_.size(); ++i) {
            index_->Add(HashName(NameOf(entries_[i])), i);
        }
    }

    std::vector<Entry> entries_;
    mutable std::unique_ptr<NameIndex> index_;
};

} // namespace engine::registry
