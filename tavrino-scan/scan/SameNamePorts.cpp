#include "scan/SameNamePorts.h"

#include "text/PortText.h"
#include "text/TextEscapes.h"

#include "engine/Registry.h"
#include "engine/Utf.h"

#include "ports/RegistryPaths.h"

#include <algorithm>

namespace scan {
namespace {

// A subkey's name is at most 255 units, so one always fits a block.
const std::size_t kBlockUnits = 1 << 16;
const std::uint32_t kEmpty = 0xFFFFFFFF;

// FNV-1a over the name's units, letter case aside.
std::size_t HashOf(const PortEntry& entry) {
    std::uint32_t hash = 2166136261u;
    for (char16_t unit : ViewOf(entry.PortName)) {
        hash = (hash ^ engine::FoldedNameUnit(unit)) * 16777619u;
    }
    return hash;
}

bool SameName(const PortEntry& left, const PortEntry& right) {
    const std::u16string_view a = ViewOf(left.PortName);
    const std::u16string_view b = ViewOf(right.PortName);
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char16_t x, char16_t y) {
               return engine::FoldedNameUnit(x) == engine::FoldedNameUnit(y);
           });
}

} // namespace

std::u16string PortOrigin::Key() const {
    std::u16string key = u"HKEY_LOCAL_MACHINE\\";
    key += source == PortSource::kDriver ? kActiveDriverPathPrefix : kBluetoothPortPathPrefix;
    key += subkeyName;
    return key;
}

void SameNamePorts::Keep(std::u16string_view text, Port& port) {
    if (blocks_.empty() || text.size() > kBlockUnits - used_) {
        blocks_.push_back(std::make_unique<char16_t[]>(kBlockUnits));
        used_ = 0;
    }
    std::copy(text.begin(), text.end(), blocks_.back().get() + used_);
    port.subkeyAt = static_cast<std::uint32_t>((blocks_.size() - 1) << 16 | used_);
    port.subkeyLength = static_cast<std::uint16_t>(text.size());
    used_ += text.size();
}

PortOrigin SameNamePorts::OriginOf(const Port& port) const {
    const char16_t* at = blocks_[port.subkeyAt >> 16].get() + (port.subkeyAt & 0xFFFF);
    return PortOrigin{port.bluetooth ? PortSource::kBluetooth : PortSource::kDriver,
                      std::u16string_view(at, port.subkeyLength)};
}

std::size_t SameNamePorts::SlotOf(const PortEntry& entry, std::size_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hash & mask;
    while (slots_[slot] != kEmpty && !SameName(*ports_[slots_[slot]].entry, entry)) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

// Only the first port of each name has a slot; the names are hashed again from the list's
// entries, which costs the table no memory of its own for them.
void SameNamePorts::Grow() {
    slots_.assign(std::max<std::size_t>(64, slots_.size() * 2), kEmpty);
    std::vector<bool> later(ports_.size(), false);
    for (const Repeat& repeat : repeats_) {
        later[repeat.port] = true;
    }
    for (std::size_t port = 0; port < ports_.size(); ++port) {
        if (!later[port]) {
            const PortEntry& entry = *ports_[port].entry;
            slots_[SlotOf(entry, HashOf(entry))] = static_cast<std::uint32_t>(port);
        }
    }
}

std::optional<PortOrigin> SameNamePorts::Add(const PortEntry& entry, PortSource source,
                                             LPCWSTR subkeyName) {
    if (2 * (ports_.size() - repeats_.size() + 1) > slots_.size()) {
        Grow();
    }
    const std::size_t slot = SlotOf(entry, HashOf(entry));
    Port port{&entry, 0, 0, source == PortSource::kBluetooth};
    Keep(subkeyName, port);
    const std::uint32_t place = static_cast<std::uint32_t>(ports_.size());
    ports_.push_back(port);
    if (slots_[slot] == kEmpty) {
        slots_[slot] = place;
        return std::nullopt;
    }
    repeats_.push_back({slots_[slot], place});
    return OriginOf(ports_[slots_[slot]]);
}

void SameNamePorts::Note(std::ostream& notes) const {
    if (repeats_.empty()) {
        return;
    }
    // The names in the order first added, each port of a name in the order found.
    std::vector<Repeat> repeats = repeats_;
    std::stable_sort(repeats.begin(), repeats.end(), [](const Repeat& left, const Repeat& right) {
        return left.first < right.first;
    });
    for (std::size_t i = 0; i < repeats.size();) {
        const std::uint32_t first = repeats[i].first;
        std::size_t end = i;
        while (end < repeats.size() && repeats[end].first == first) {
            ++end;
        }
        notes << "tavrino-scan: " << Printable(ViewOf(ports_[first].entry->PortName))
              << " is listed " << end - i + 1 << " times, from";
        const char* between = " ";
        for (std::size_t j = i; j <= end; ++j) {
            const PortOrigin origin = OriginOf(ports_[j == i ? first : repeats[j - 1].port]);
            notes << between
                  << engine::ToUtf8(origin.source == PortSource::kDriver ? kActiveDriverPathPrefix
                                                                         : kBluetoothPortPathPrefix)
                  << Printable(origin.subkeyName);
            between = ", ";
        }
        notes << ": the device lists every one\n";
        i = end;
    }
}

} // namespace scan
