/*
 * Makes the one writer for the chosen format and hands its ownership to the caller; both JSON
 * forms share a class and differ by framing.
 */
#include "output/PortOutput.h"

#include "output/CsvOutput.h"
#include "output/JsonOutput.h"
#include "output/LinesOutput.h"

namespace scan {

std::unique_ptr<PortOutput> MakePortOutput(const OutputChoices& choices, std::ostream& out) {
    switch (choices.format) {
    case OutputFormat::kJson:
        return std::make_unique<JsonOutput>(JsonOutput::Framing::kArray, choices, out);
    case OutputFormat::kJsonLines:
        return std::make_unique<JsonOutput>(JsonOutput::Framing::kLines, choices, out);
    case OutputFormat::kCsv:
        return std::make_unique<CsvOutput>(choices, out);
    // Leaves the switch for the return below, which also serves any value without a case.
    case OutputFormat::kLines:
        break;
    }
    return std::make_unique<LinesOutput>(choices, out);
}

} // namespace scan
