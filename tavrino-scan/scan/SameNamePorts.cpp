#include "scan/SameNamePorts.h"

#include "text/PortText.h"
#include "text/TextEscapes.h"

#include "engine/Registry.h"
#include "engine/Utf.h"

#include "ports/RegistryPaths.h"

namespace scan {

std::u16string SameNamePorts::Folded(const PortEntry& entry) {
    std::u16string folded(ViewOf(entry.PortName));
    for (char16_t& unit : folded) {
        unit = engine::FoldedNameUnit(unit);
    }
    return folded;
}

void SameNamePorts::Add(const PortEntry& entry, PortSource source, LPCWSTR subkeyName) {
    const auto [slot, added] = slots_.try_emplace(Folded(entry), names_.size());
    if (added) {
        names_.push_back({std::u16string(ViewOf(entry.PortName)), {}});
    }
    Name& name = names_[slot->second];
    repeated_ += name.origins.size() == 1 ? 1 : 0;
    name.origins.push_back({source, subkeyName});
}

std::size_t SameNamePorts::Count(const PortEntry& entry) const {
    const auto slot = slots_.find(Folded(entry));
    return slot == slots_.end() ? 0 : names_[slot->second].origins.size();
}

void SameNamePorts::Note(std::ostream& notes) const {
    if (repeated_ == 0) {
        return;
    }
    for (const Name& name : names_) {
        if (name.origins.size() < 2) {
            continue;
        }
        notes << "tavrino-scan: " << Printable(name.shown) << " is listed " << name.origins.size()
              << " times, from";
        const char* between = " ";
        for (const Origin& origin : name.origins) {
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
