#include "PrintPorts.h"

#include "PortDetails.h"
#include "PortPattern.h"
#include "PortPrinter.h"
#include "TableOrder.h"

#include "host/Utf.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace scan {
namespace {

std::vector<UINT> InOrder(const PortList& list, bool table) {
    std::vector<UINT> order(list.GetCount());
    for (UINT i = 0; i < list.GetCount(); ++i) {
        order[i] = i;
    }
    if (table) {
        std::stable_sort(order.begin(), order.end(), [&list](UINT left, UINT right) {
            return ComesBeforeInTable(list.GetAt(left).PortName.Get(),
                                      list.GetAt(right).PortName.Get());
        });
    }
    return order;
}

bool PassesSource(SourceFilter filter, const PortOrigin* origin) {
    if (filter == SourceFilter::kAny) {
        return true;
    }
    const PortSource wanted =
        filter == SourceFilter::kDriver ? PortSource::kDriver : PortSource::kBluetooth;
    return origin && origin->source == wanted;
}

} // namespace

void PrintPorts(const PortList& list, const ScanOptions& options, std::ostream& out) {
    const std::unique_ptr<PortPrinter> printer =
        MakePortPrinter(options.format, options.verbose, out);
    const bool needsOrigins = printer->NeedsDetails() || options.source != SourceFilter::kAny;
    const std::vector<PortOrigin> origins =
        needsOrigins ? FindPortOrigins(list) : std::vector<PortOrigin>();
    const std::optional<std::u16string> pattern =
        options.match ? std::optional<std::u16string>(host::FromUtf8(*options.match))
                      : std::nullopt;
    for (UINT i : InOrder(list, options.table)) {
        const PortEntry& entry = list.GetAt(i);
        const PortOrigin* origin = i < origins.size() ? &origins[i] : nullptr;
        if (!PassesSource(options.source, origin) ||
            (pattern && !MatchesPattern(*pattern, entry.PortName.Get()))) {
            continue;
        }
        std::optional<PortDetails> details;
        if (printer->NeedsDetails() && origin) {
            details = ReadPortDetails(*origin);
        }
        printer->Print(entry, details ? &*details : nullptr);
    }
    printer->Finish();
}

} // namespace scan
