/*
 * Each port reported by a scan is tested against the source and name filters at once, then either
 * printed immediately or held until Finish sorts and prints what was held. Finish has to run after
 * the scan and while the reported entries still exist, since held ports refer to them by pointer.
 */
#include "selection/PortSelection.h"

#include "selection/PortPattern.h"
#include "selection/TableOrder.h"

#include "host/Utf.h"

#include <algorithm>

namespace scan {
namespace {

bool PassesSource(SourceFilter filter, PortSource source) {
    switch (filter) {
    case SourceFilter::kDriver:
        return source == PortSource::kDriver;
    case SourceFilter::kBluetooth:
        return source == PortSource::kBluetooth;
    case SourceFilter::kAny:
        break;
    }
    return true;
}

} // namespace

// The pattern is converted to UTF-16 once here, so each match compares it with the port name
// directly.
PortSelection::PortSelection(const ScanOptions& options, PortOutput& output)
    : output_(output), table_(options.table), source_(options.source),
      pattern_(options.match ? std::optional<std::u16string>(host::FromUtf8(*options.match))
                             : std::nullopt) {}

bool PortSelection::Passes(const PortEntry& entry, PortSource source) const {
    return PassesSource(source_, source) &&
           (!pattern_ || MatchesPattern(*pattern_, entry.PortName.Get()));
}

void PortSelection::Found(const PortEntry& entry, PortSource source, const PortDetails* details) {
    if (!Passes(entry, source)) {
        return;
    }
    if (!table_) {
        output_.Print(entry, details);
        return;
    }
    // The details are copied, so the caller's pointer need only last for this call.
    kept_.push_back({&entry, details ? std::optional<PortDetails>(*details) : std::nullopt});
}

void PortSelection::Finish() {
    std::stable_sort(kept_.begin(), kept_.end(), [](const KeptPort& left, const KeptPort& right) {
        return ComesBeforeInTable(left.entry->PortName.Get(), right.entry->PortName.Get());
    });
    for (const KeptPort& port : kept_) {
        output_.Print(*port.entry, port.details ? &*port.details : nullptr);
    }
    kept_.clear();
}

} // namespace scan
