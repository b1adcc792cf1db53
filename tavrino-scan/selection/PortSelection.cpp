#include "selection/PortSelection.h"

#include "selection/TableOrder.h"
#include "text/NamePattern.h"
#include "text/PortText.h"
#include "text/TextEscapes.h"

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

// As cmd.exe passes on 'COM1:', which a POSIX shell would have unquoted.
bool IsQuoted(const std::string& pattern) {
    return pattern.size() >= 2 && pattern.front() == '\'' && pattern.back() == '\'';
}

bool EndsWithColon(const Text& name) {
    return name.Length() > 0 && name.Get()[name.Length() - 1] == u':';
}

} // namespace

PortSelection::PortSelection(const SelectionChoices& choices, FoundPorts& passed,
                             std::ostream& notes)
    : passed_(passed), notes_(notes), choices_(choices) {}

// Counts the port, and those that pass, for the note.
bool PortSelection::Passes(const PortEntry& entry, PortSource source) {
    ++found_;
    if (!PassesSource(choices_.source, source)) {
        return false;
    }
    if (!nameWithColon_ && EndsWithColon(entry.PortName)) {
        nameWithColon_ = Printable(ViewOf(entry.PortName));
    }
    const bool passes =
        !choices_.match || MatchesPattern(choices_.match->units, entry.PortName.Get());
    passedCount_ += passes ? 1 : 0;
    return passes;
}

void PortSelection::NoteIfNonePassed() const {
    if (found_ > 0 && passedCount_ == 0) {
        NoteNonePassed();
    }
}

// A pattern without the colon that the names end with is the likely cause, or the quotes
// that cmd.exe leaves on it.
void PortSelection::NoteNonePassed() const {
    notes_ << "tavrino-scan: " << found_
           << (found_ == 1 ? " port found, and it does not pass" : " ports found, and none passes");
    if (choices_.source != SourceFilter::kAny) {
        notes_ << " --source=" << SourceName(choices_.source);
    }
    if (choices_.match) {
        const std::string& given = choices_.match->given;
        const bool quoted = IsQuoted(given);
        notes_ << (quoted ? " --match=" + given : " --match='" + given + "'");
        if (quoted) {
            notes_ << ": quotes are part of the pattern here: cmd.exe keeps single quotes";
        } else if (given.find(':') == std::string::npos && nameWithColon_) {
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
    if (!choices_.table) {
        passed_.Found(entry, source, details);
        return;
    }
    kept_.push_back({&entry, source, details ? details_.Keep(*details) : kNoDetails});
}

void PortSelection::Finish() {
    std::stable_sort(kept_.begin(), kept_.end(), [](const KeptPort& left, const KeptPort& right) {
        return ComesBeforeInTable(left.entry->PortName.Get(), right.entry->PortName.Get());
    });
    for (const KeptPort& port : kept_) {
        if (port.details != kNoDetails) {
            details_.CopyTo(port.details, shown_);
        }
        passed_.Found(*port.entry, port.source, port.details != kNoDetails ? &shown_ : nullptr);
    }
    kept_.clear();
    details_.Clear();
}

} // namespace scan
