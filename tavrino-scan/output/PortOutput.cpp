#include "output/PortOutput.h"

#include "output/CsvOutput.h"
#include "output/JsonOutput.h"
#include "output/LinesOutput.h"

namespace scan {

std::unique_ptr<PortOutput> MakePortOutput(OutputFormat format, bool verbose, std::ostream& out,
                                           Reader reader) {
    switch (format) {
    case OutputFormat::kJson:
        return std::make_unique<JsonOutput>(JsonOutput::Framing::kArray, reader, out);
    case OutputFormat::kJsonLines:
        return std::make_unique<JsonOutput>(JsonOutput::Framing::kLines, reader, out);
    case OutputFormat::kCsv:
        return std::make_unique<CsvOutput>(reader, out);
    case OutputFormat::kLines:
        break;
    }
    return std::make_unique<LinesOutput>(verbose, out);
}

} // namespace scan
