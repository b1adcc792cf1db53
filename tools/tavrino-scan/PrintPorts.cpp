/*
 * Filters the ports of a list and prints them in the order found or in table order. PortOutput
 * holds the filters and the printer; the two functions below it differ in when they read the
 * registry. In the order found, details are read during the walk. In table order the walk only
 * records origins, and each key is looked up again when its turn comes.
 */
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

// Sorts indexes rather than entries, because the index also finds the port's origin.
std::vector<UINT> InTableOrder(const PortList& list) {
    std::vector<UINT> order(list.GetCount());
    for (UINT i = 0; i < list.GetCount(); ++i) {
        order[i] = i;
    }
    std::stable_sort(order.begin(), order.end(), [&list](UINT left, UINT right) {
        return ComesBeforeInTable(list.GetAt(left).PortName.Get(),
                                  list.GetAt(right).PortName.Get());
    });
    return order;
}

bool PassesSource(SourceFilter filter, const PortOrigin* origin) {
    if (filter == SourceFilter::kAny) {
        return true;
    }
    const PortSource wanted =
        filter == SourceFilter::kDriver ? PortSource::kDriver : PortSource::kBluetooth;
    // A port without a known origin passes only kAny.
    return origin && origin->source == wanted;
}

// The filters and the printer, for the ports in whichever order they come.
class PortOutput {
public:
    PortOutput(const PortList& list, const ScanOptions& options, std::ostream& out)
        : list_(list), options_(options),
          printer_(MakePortPrinter(options.format, options.verbose, out)),
          pattern_(options.match ? std::optional<std::u16string>(host::FromUtf8(*options.match))
                                 : std::nullopt) {}

    bool NeedsDetails() const { return printer_->NeedsDetails(); }
    // A source filter needs the origins even when the format prints no details.
    bool NeedsOrigins() const { return NeedsDetails() || options_.source != SourceFilter::kAny; }
    bool Passes(UINT index, const PortOrigin* origin) const {
        return PassesSource(options_.source, origin) &&
               (!pattern_ || MatchesPattern(*pattern_, list_.GetAt(index).PortName.Get()));
    }
    void Print(UINT index, const PortDetails* details) {
        printer_->Print(list_.GetAt(index), details);
    }
    void Finish() { printer_->Finish(); }

private:
    // The list and the options are held by reference and must outlive this object.
    const PortList& list_;
    const ScanOptions& options_;
    const std::unique_ptr<PortPrinter> printer_;
    const std::optional<std::u16string> pattern_;
};

// In the order found, each port's details read while the walk that found it has its key open.
void PrintInOrderFound(const PortList& list, PortOutput& output) {
    UINT found = 0;
    if (output.NeedsOrigins()) {
        PortDetailsReader reader;
        reader.FindEntries(list, [&](UINT index, const PortKey& port) {
            if (output.Passes(index, &port.origin)) {
                // The details are read only for ports that pass, and printed before the next Read
                // replaces them.
                output.Print(index, output.NeedsDetails() ? &reader.Read(port) : nullptr);
            }
            // Set for filtered ports too, so that the loop below does not take them up again.
            found = index + 1;
        });
    }
    // Prints the entries the walk did not reach, or all of them when there was no walk. If it
    // found 3 of 5, indexes 3 and 4 come here without details.
    for (UINT i = found; i < list.GetCount(); ++i) {
        if (output.Passes(i, nullptr)) {
            output.Print(i, nullptr);
        }
    }
}

void PrintInTableOrder(const PortList& list, PortOutput& output) {
    PortDetailsReader reader;
    std::vector<PortOrigin> origins;
    if (output.NeedsOrigins()) {
        origins.reserve(list.GetCount());
        // FindEntries reports indexes 0, 1, 2 and so on without gaps, so origins[i] belongs to
        // entry i.
        reader.FindEntries(
            list, [&origins](UINT, const PortKey& port) { origins.push_back(port.origin); });
    }
    for (UINT i : InTableOrder(list)) {
        // Entries past the last one found have no origin, and are printed without details if they
        // pass.
        const PortOrigin* origin = i < origins.size() ? &origins[i] : nullptr;
        if (output.Passes(i, origin)) {
            output.Print(i, output.NeedsDetails() && origin ? &reader.Read(*origin) : nullptr);
        }
    }
}

} // namespace

void PrintPorts(const PortList& list, const ScanOptions& options, std::ostream& out) {
    PortOutput output(list, options, out);
    if (options.table) {
        PrintInTableOrder(list, output);
    } else {
        PrintInOrderFound(list, output);
    }
    // Needed even when no port passed, as it closes the JSON array.
    output.Finish();
}

} // namespace scan
