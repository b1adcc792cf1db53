#include "selection/PortSelection.h"

#include "output/PortFields.h"
#include "output/TextEscapes.h"
#include "selection/PortPattern.h"
#include "selection/TableOrder.h"

#include "engine/Utf.h"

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

const char* SourceName(SourceFilter filter) {
    return filter == SourceFilter::kDriver ? "driver" : "bluetooth";
}

bool EndsWithColon(const Text& name) {
    return name.Length() > 0 && name.Get()[name.Length() - 1] == u':';
}

} // namespace

PortSelection::PortSelection(const ScanOptions& options, PortOutput& output, std::ostream& notes)
    : output_(output), notes_(notes), table_(options.table), source_(options.source),
      match_(options.match),
      pattern_(options.match ? std::optional<std::u16string>(engine::FromUtf8(*options.match))
                             : std::nullopt) {}

// Counts the port, and those that pass, for the note.
bool PortSelection::Passes(const PortEntry& entry, PortSource source) {
    ++found_;
    if (!PassesSource(source_, source)) {
        return false;
    }
    if (!nameWithColon_ && EndsWithColon(entry.PortName)) {
        nameWithColon_ = Printable(ViewOf(entry.PortName));
    }
    const bool passes = !pattern_ || MatchesPattern(*pattern_, entry.PortName.Get());
    passed_ += passes ? 1 : 0;
    return passes;
}

// A pattern without the colon that the names end with is the likely cause.
void PortSelection::NoteNonePassed() const {
    notes_ << "tavrino-scan: " << found_
           << (found_ == 1 ? " port found, and it does not pass" : " ports found, and none passes");
    if (source_ != SourceFilter::kAny) {
        notes_ << " --source=" << SourceName(source_);
    }
    if (match_) {
        notes_ << " --match='" << *match_ << "'";
        if (match_->find(':') == std::string::npos && nameWithColon_) {
            notes_ << ": port names end with ':' (" << *nameWithColon_
                   << ") and the pattern has none";
        }
    }
    notes_ << '\n';
}

void PortSelection::Found(const PortEntry& entry, PortSource source, const PortDetails* details) {
    if (!Passes(entry, source)) {
        return;
    }
    if (!table_) {
        output_.Print(entry, details);
        return;
    }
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
    if (found_ > 0 && passed_ == 0) {
        NoteNonePassed();
    }
}

} // namespace scan
