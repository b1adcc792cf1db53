#include "scan/SameNamePorts.h"

#include "text/PortText.h"
#include "text/TextEscapes.h"

#include "engine/Registry.h"
#include "engine/Utf.h"

#include "ports/RegistryPaths.h"

#include <algorithm>

namespace scan {
namespace {

const std::size_t kBlockUnits = 64 * 1024;
const std::uint32_t kEmpty = 0xFFFFFFFF;

} // namespace

std::u16string_view SameNamePorts::Keep(std::u16string_view text) {
    if (blocks_.empty() || text.size() > blockUnits_ - used_) {
        blockUnits_ = std::max(kBlockUnits, text.size());
        blocks_.push_back(std::make_unique<char16_t[]>(blockUnits_));
        used_ = 0;
    }
    char16_t* at = blocks_.back().get() + used_;
    std::copy(text.begin(), text.end(), at);
    used_ += text.size();
    return std::u16string_view(at, text.size());
}

std::u16string PortOrigin::Key() const {
    std::u16string key = u"HKEY_LOCAL_MACHINE\\";
    key += source == PortSource::kDriver ? kActiveDriverPathPrefix : kBluetoothPortPathPrefix;
    key += subkeyName;
    return key;
}

std::u16string_view SameNamePorts::Folded(const PortEntry& entry) {
    const std::u16string_view name = ViewOf(entry.PortName);
    folded_.resize(name.size());
    std::transform(name.begin(), name.end(), folded_.begin(), engine::FoldedNameUnit);
    return folded_;
}

std::size_t SameNamePorts::SlotOf(std::u16string_view folded, std::size_t hash) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hash & mask;
    while (slots_[slot] != kEmpty &&
           (names_[slots_[slot]].hash != hash || names_[slots_[slot]].folded != folded)) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

void SameNamePorts::Grow() {
    slots_.assign(std::max<std::size_t>(64, slots_.size() * 2), kEmpty);
    for (std::size_t name = 0; name < names_.size(); ++name) {
        slots_[SlotOf(names_[name].folded, names_[name].hash)] = static_cast<std::uint32_t>(name);
    }
}

std::optional<PortOrigin> SameNamePorts::Add(const PortEntry& entry, PortSource source,
                                             LPCWSTR subkeyName) {
    if (2 * (names_.size() + 1) > slots_.size()) {
        Grow();
    }
    const std::u16string_view folded = Folded(entry);
    const std::size_t hash = std::hash<std::u16string_view>()(folded);
    const std::size_t slot = SlotOf(folded, hash);
    const PortOrigin origin{source, Keep(subkeyName)};
    if (slots_[slot] == kEmpty) {
        slots_[slot] = static_cast<std::uint32_t>(names_.size());
        names_.push_back({Keep(folded), Keep(ViewOf(entry.PortName)), hash, origin, 1});
        return std::nullopt;
    }
    Name& name = names_[slots_[slot]];
    repeated_ += name.count == 1 ? 1 : 0;
    ++name.count;
    later_.push_back({slots_[slot], origin});
    return name.first;
}

void SameNamePorts::Note(std::ostream& notes) const {
    if (repeated_ == 0) {
        return;
    }
    // The ports of each repeated name, in the order found.
    std::vector<std::vector<PortOrigin>> origins(names_.size());
    for (const Port& port : later_) {
        if (origins[port.name].empty()) {
            origins[port.name].push_back(names_[port.name].first);
        }
        origins[port.name].push_back(port.origin);
    }
    for (std::size_t name = 0; name < names_.size(); ++name) {
        if (origins[name].empty()) {
            continue;
        }
        notes << "tavrino-scan: " << Printable(names_[name].shown) << " is listed "
              << names_[name].count << " times, from";
        const char* between = " ";
        for (const PortOrigin& origin : origins[name]) {
            notes << between
                  << engine::ToUtf8(origin.source == PortSource::kDriver ? kActiveDriverPathPrefix
                                                                         : kBluetoothPortPathPrefix)
                  << Printable(origin.subkeyName);
            between = ", ";
        }
        notes << ": the device lists every one\n";
    }
}

} // namespace scan
