#include "ScanCommand.h"

#include "boot/BootRun.h"
#include "export/RegistryExport.h"
#include "loading/RegistryFiles.h"
#include "options/HelpText.h"
#include "options/ScanOptions.h"
#include "output/PortOutput.h"
#include "output/StandardOutput.h"
#include "scan/PortScan.h"
#include "selection/PortSelection.h"
#include "system/FileSizeLimit.h"
#include "text/PrintableMessages.h"

#include "ports/PortList.h"

#include <optional>

namespace scan {
namespace {

// The registry, booted and exported as the options ask; false after saying why on err. The
// export is never written onto a file the load read.
bool BuildRegistry(const ScanOptions& options, std::ostream& out, std::ostream& err) {
    FileIdentities read;
    return LoadRegistryFiles(options, err, read) &&
           (!options.boot || BootQuietly(options.verbose, err)) &&
           (options.exportFile.empty() || ExportRegistry(options.exportFile, read, out, err));
}

// The ports the options ask for, in their format, to out; false when the list ran out of
// memory, after what was printed of it.
bool Print(const ScanOptions& options, Reader reader, std::ostream& out, std::ostream& err,
           ScanFindings& findings) {
    const std::unique_ptr<PortOutput> output =
        MakePortOutput(options.format, options.verbose, out, reader);
    PortSelection selection(options.Selection(), *output, err);
    PortList list;
    try {
        findings = ScanPorts(list, output->NeedsDetails(), selection, err);
    } catch (const PortListFailure&) {
        return false;
    }
    selection.Finish();
    output->Finish();
    return true;
}

int ScanAndPrint(const ScanOptions& options, Reader reader, std::ostream& out, std::ostream& err) {
    ScanFindings findings;
    if (!Print(options, reader, out, err, findings)) {
        // The message comes after the ports printed, as the last words of the run.
        out.flush();
        err << "tavrino-scan: out of memory for the port list\n";
        return kFailed;
    }
    if (!options.boot) {
        HintAtBoot(findings.driverInstances, err);
    }
    return kScanned;
}

int Run(const ScanOptions& options, Reader reader, std::ostream& out, std::ostream& err) {
    if (options.help || options.version) {
        out << (options.help ? HelpText() : kVersionText);
        return kScanned;
    }
    if (!BuildRegistry(options, out, err)) {
        return kFailed;
    }
    // Standard output holds the export: the ports go nowhere.
    std::ostream nowhere(nullptr);
    return ScanAndPrint(options, reader, options.exportFile == kExportToOutput ? nowhere : out,
                        err);
}

} // namespace

int RunScanCommand(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& shownErr, Reader reader) {
    FailWritesPastFileSizeLimit();
    PrintableMessages messages(shownErr);
    std::ostream err(&messages);
    err.tie(shownErr.tie());
    const std::optional<ScanOptions> options = ParseScanOptions(arguments, err);
    if (!options) {
        err << "Try 'tavrino-scan --help'.\n";
        return kUsageError;
    }
    const int status = Run(*options, reader, out, err);
    return OutputWritten(out, err) ? status : kFailed;
}

} // namespace scan
