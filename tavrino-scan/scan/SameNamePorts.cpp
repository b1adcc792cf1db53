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

std::u16string_view SameNamePorts::Folded(const PortEntry& entry) const {
    const std::u16string_view name = ViewOf(entry.PortName);
    folded_.resize(name.size());
    std::transform(name.begin(), name.end(), folded_.begin(), engine::FoldedNameUnit);
    return folded_;
}

void SameNamePorts::Add(const PortEntry& entry, PortSource source, LPCWSTR subkeyName) {
    std::uint32_t name = 0;
    const auto found = index_.find(Folded(entry));
    if (found == index_.end()) {
        name = static_cast<std::uint32_t>(names_.size());
        const std::u16string_view kept = Keep(folded_);
        names_.push_back({Keep(ViewOf(entry.PortName)), 0});
        index_.emplace(kept, name);
    } else {
        name = found->second;
    }
    repeated_ += names_[name].count == 1 ? 1 : 0;
    ++names_[name].count;
    ports_.push_back({name, source, Keep(subkeyName)});
}

DWORD SameNamePorts::Count(const PortEntry& entry) const {
    const auto found = index_.find(Folded(entry));
    return found == index_.end() ? 0 : names_[found->second].count;
}

void SameNamePorts::Note(std::ostream& notes) const {
    if (repeated_ == 0) {
        return;
    }
    // The ports of each repeated name, in the order found.
    std::vector<std::vector<const Port*>> origins(names_.size());
    for (const Port& port : ports_) {
        if (names_[port.name].count > 1) {
            origins[port.name].push_back(&port);
        }
    }
    for (std::size_t name = 0; name < names_.size(); ++name) {
        if (origins[name].empty()) {
            continue;
        }
        notes << "tavrino-scan: " << Printable(names_[name].shown) << " is listed "
              << names_[name].count << " times, from";
        const char* between = " ";
        for (const Port* port : origins[name]) {
            notes << between
                  << engine::ToUtf8(port->source == PortSource::kDriver ? kActiveDriverPathPrefix
                                                                        : kBluetoothPortPathPrefix)
                  << Printable(port->subkeyName);
            between = ", ";
        }
        notes << ": the device lists every one\n";
    }
}

} // namespace scan
