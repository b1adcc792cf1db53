/*
 * Carries one command line through to its exit code: options, registry files, the boot run and
 * export if asked for, then the scan, whose ports go through the selection to the output. The
 * steps share one registry, so their order counts: the export and the scan see it as the boot run
 * left it.
 */
#include "ScanCommand.h"

#include "boot/BootRun.h"
#include "export/RegistryExport.h"
#include "loading/RegistryFiles.h"
#include "options/HelpText.h"
#include "options/ScanOptions.h"
#include "output/PortOutput.h"
#include "scan/PortScan.h"
#include "selection/PortSelection.h"

#include "ports/PortList.h"

#include <optional>

namespace scan {

int RunScanCommand(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& err) {
    const std::optional<ScanOptions> options = ParseScanOptions(arguments, err);
    if (!options) {
        err << "Try 'tavrino-scan --help'.\n";
        return kUsageError;
    }
    if (options->help || options->version) {
        // Help wins when both are given, and no file is read for either.
        out << (options->help ? kHelpText : kVersionText);
        return kScanned;
    }
    FileIdentities read;
    if (!LoadRegistryFiles(*options, err, read)) {
        return kFailed;
    }
    if (options->boot && !BootQuietly(options->verbose, err)) {
        return kFailed;
    }
    if (!options->exportFile.empty() && !ExportRegistry(options->exportFile, read, err)) {
        return kFailed;
    }
    const std::unique_ptr<PortOutput> output =
        MakePortOutput(options->format, options->verbose, out);
    PortSelection selection(*options, *output);
    PortList list;
    ScanFindings findings;
    try {
        findings = ScanPorts(list, output->NeedsDetails(), selection, err);
    } catch (const PortListFailure&) {
        err << "tavrino-scan: out of memory for the port list\n";
        return kFailed;
    }
    // The selection goes first because it prints through the output, whose Finish may write the
    // closing text, such as JSON's bracket.
    selection.Finish();
    output->Finish();
    if (!options->boot) {
        HintAtBoot(findings.driverInstances, err);
    }
    return kScanned;
}

} // namespace scan
