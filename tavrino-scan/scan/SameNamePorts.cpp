#include "scan/SameNamePorts.h"

#include "text/PortText.h"
#include "text/TextEscapes.h"

#include "engine/Registry.h"
#include "engine/Utf.h"

#include "ports/RegistryPaths.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace scan {
namespace {

// A subkey's name is at most 255 units, so one always fits a block.
const std::size_t kBlockBytes = 1 << 16;
const std::uint32_t kEmpty = 0xFFFFFFFF;

std::u16string_view NameAt(const PortList& list, std::uint32_t index) {
    return ViewOf(list.GetAt(index).PortName);
}

} // namespace

std::u16string PortOrigin::Key() const {
    std::u16string key = u"HKEY_LOCAL_MACHINE\\";
    key += source == PortSource::kDriver ? kActiveDriverPathPrefix : kBluetoothPortPathPrefix;
    key += subkeyName;
    return key;
}

void SameNamePorts::Keep(std::u16string_view text, Port& port) {
    port.narrow = std::all_of(text.begin(), text.end(), [](char16_t unit) { return unit < 0x100; });
    const std::size_t bytes = text.size() * (port.narrow ? 1 : 2);
    if (blocks_.empty() || bytes > kBlockBytes - used_) {
        blocks_.push_back(std::make_unique<unsigned char[]>(kBlockBytes));
        used_ = 0;
    }
    unsigned char* at = blocks_.back().get() + used_;
    if (port.narrow) {
        std::transform(text.begin(), text.end(), at,
                       [](char16_t unit) { return static_cast<unsigned char>(unit); });
    } else {
        std::memcpy(at, text.data(), bytes);
    }
    port.subkeyAt = static_cast<std::uint32_t>((blocks_.size() - 1) << 16 | used_);
    port.subkeyLength = static_cast<std::uint16_t>(text.size());
    used_ += bytes;
}

PortOrigin SameNamePorts::OriginOf(const Port& port) const {
    const unsigned char* at = blocks_[port.subkeyAt >> 16].get() + (port.subkeyAt & 0xFFFF);
    std::u16string name(port.subkeyLength, u'\0');
    if (port.narrow) {
        std::copy(at, at + port.subkeyLength, name.begin());
    } else {
        std::memcpy(name.data(), at, port.subkeyLength * sizeof(char16_t));
    }
    return PortOrigin{port.bluetooth ? PortSource::kBluetooth : PortSource::kDriver, name};
}

std::size_t SameNamePorts::SlotOf(const PortList& list, std::u16string_view name,
                                  std::uint32_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    const std::uint32_t tag = hash >> placeBits_;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const std::uint32_t held = slots_[slot];
        if (held == kEmpty) {
            return slot;
        }
        if (held >> placeBits_ == tag &&
            engine::SameFoldedName(NameAt(list, PlaceIn(held)), name)) {
            return slot;
        }
    }
}

// Only the first port of each name has a slot, found again by the hash it keeps. The places
// get room for twice the ports there are, so that they outgrow it seldom.
void SameNamePorts::Grow() {
    std::size_t slots = std::max<std::size_t>(64, slots_.size());
    while (2 * (ports_.size() - repeats_.size() + 1) > slots) {
        slots *= 2;
    }
    placeBits_ = 6;
    while ((std::size_t(1) << placeBits_) <= 2 * (ports_.size() + 1)) {
        ++placeBits_;
    }
    slots_.assign(slots, kEmpty);
    const std::size_t mask = slots - 1;
    for (std::size_t place = 0; place < ports_.size(); ++place) {
        if (!ports_[place].repeat) {
            std::size_t slot = ports_[place].hash & mask;
            while (slots_[slot] != kEmpty) {
                slot = (slot + 1) & mask;
            }
            slots_[slot] = Held(ports_[place].hash, place);
        }
    }
}

std::optional<PortOrigin> SameNamePorts::Add(const PortList& list, UINT index, PortSource source,
                                             LPCWSTR subkeyName) {
    if (index != ports_.size()) {
        throw std::invalid_argument("a port added out of the list's order");
    }
    if (2 * (ports_.size() - repeats_.size() + 1) > slots_.size() ||
        ports_.size() + 1 >= (std::size_t(1) << placeBits_)) {
        Grow();
    }
    const std::u16string_view name = NameAt(list, index);
    const std::uint32_t hash = engine::FoldedNameHash(name);
    const std::size_t slot = SlotOf(list, name, hash);
    Port port{hash, 0, 0, source == PortSource::kBluetooth, slots_[slot] != kEmpty, false};
    Keep(subkeyName, port);
    const std::size_t place = ports_.size();
    ports_.push_back(port);
    if (!port.repeat) {
        slots_[slot] = Held(hash, place);
        return std::nullopt;
    }
    const std::uint32_t first = PlaceIn(slots_[slot]);
    repeats_.push_back({first, static_cast<std::uint32_t>(place)});
    return OriginOf(ports_[first]);
}

void SameNamePorts::Note(const PortList& list, std::ostream& notes) const {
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
        notes << "tavrino-scan: " << Printable(NameAt(list, first)) << " is listed " << end - i + 1
              << " times, from";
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
