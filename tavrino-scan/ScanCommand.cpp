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
#include "system/FileArguments.h"
#include "system/FileSizeLimit.h"
#include "text/FileNotes.h"
#include "text/PrintableMessages.h"

#include "ports/PortList.h"

#include <optional>

namespace scan {
namespace {

OutputChoices OutputOf(const ScanOptions& options, Reader reader) {
    return {options.format, options.verbose, options.table, options.each, options.bom, reader};
}

// The registry in the engine, one device's, scanned: its ports through the selection to the
// output, and what the tool has to say of them on notes. False when the list found no memory.
bool ScanDevice(const ScanOptions& options, PortOutput& output, PortSelection& selection,
                std::ostream& notes) {
    PortList list;
    ScanFindings findings;
    try {
        findings = ScanPorts(list, output.NeedsDetails(), selection, notes);
    } catch (const PortListFailure&) {
        return false;
    }
    selection.Finish();
    findings.names.Note(list, notes);
    if (!options.boot) {
        HintAtBoot(findings.driverInstances, options.each, notes);
    }
    return true;
}

// The message comes after the ports printed, as the last words of the run.
int NoMemoryForTheList(std::unique_ptr<PortOutput>& output, std::ostream& out, std::ostream& err) {
    output.reset();
    out.flush();
    err << "tavrino-scan: out of memory for the port list\n";
    return kFailed;
}

// The files as one device's registry, booted and exported as the options ask. The export is
// never written onto a file the load read.
int ScanTogether(const ScanOptions& options, Reader reader, const std::vector<std::string>& files,
                 std::ostream& out, std::ostream& notes, std::ostream& err) {
    FileIdentities read;
    LoadedFiles loaded;
    if (!LoadRegistryFiles(files, options, notes, err, read, loaded)) {
        return kFailed;
    }
    NoteMergedDevices(loaded, notes);
    if ((options.boot && !BootQuietly(options.verbose, notes, err)) ||
        (!options.exportFile.empty() && !ExportRegistry(options.exportFile, read, out, err))) {
        return kFailed;
    }
    // Standard output holds the export: the ports go nowhere.
    std::ostream nowhere(nullptr);
    std::unique_ptr<PortOutput> output = MakePortOutput(
        OutputOf(options, reader), options.exportFile == kExportToOutput ? nowhere : out);
    PortSelection selection(options.Selection(), *output, notes);
    if (!ScanDevice(options, *output, selection, notes)) {
        return NoMemoryForTheList(output, out, err);
    }
    output->Finish();
    selection.NoteIfNonePassed();
    return kScanned;
}

// One file given as a device of its own, into the output that all of them share; what the
// tool says of it names it.
bool ScanApart(const ScanOptions& options, const std::string& file, PortOutput& output,
               PortSelection& selection, std::ostream& notes, std::ostream& err, int& status) {
    FileNotes notesOfFile(notes.rdbuf(), file);
    FileNotes errorsOfFile(err.rdbuf(), file);
    std::ostream fileNotes(&notesOfFile);
    std::ostream fileErrors(&errorsOfFile);
    FileIdentities read;
    LoadedFiles loaded;
    if (!LoadRegistryFiles({file}, options, fileNotes, err, read, loaded) ||
        (options.boot && !BootQuietly(options.verbose, fileNotes, fileErrors))) {
        status = kFailed;
        return true;
    }
    output.StartFile(file);
    return ScanDevice(options, output, selection, fileNotes);
}

// --each: a file that cannot be loaded, or a pattern that matches none, is told and the others
// are scanned; the run then ends with 1.
int ScanEach(const ScanOptions& options, Reader reader, std::ostream& out, std::ostream& notes,
             std::ostream& err) {
    std::unique_ptr<PortOutput> output = MakePortOutput(OutputOf(options, reader), out);
    PortSelection selection(options.Selection(), *output, notes);
    int status = kScanned;
    for (const std::string& argument : options.files) {
        const std::optional<std::vector<std::string>> files = ExpandFileArguments({argument}, err);
        if (!files) {
            status = kFailed;
            continue;
        }
        for (const std::string& file : *files) {
            if (!ScanApart(options, file, *output, selection, notes, err, status)) {
                return NoMemoryForTheList(output, out, err);
            }
        }
    }
    output->Finish();
    selection.NoteIfNonePassed();
    return status;
}

int Run(const ScanOptions& options, Reader reader, std::ostream& out, std::ostream& err) {
    if (options.help || options.version) {
        out << (options.help ? HelpText() : kVersionText);
        return kScanned;
    }
    std::ostream notes(options.quiet ? nullptr : err.rdbuf());
    if (options.each) {
        return ScanEach(options, reader, out, notes, err);
    }
    const std::optional<std::vector<std::string>> files = ExpandFileArguments(options.files, err);
    return files ? ScanTogether(options, reader, *files, out, notes, err) : kFailed;
}

} // namespace

int RunScanCommand(const std::vector<std::string>& arguments, std::ostream& out,
                   std::ostream& shownErr, bool inputIsTerminal, Reader reader) {
    FailWritesPastFileSizeLimit();
    PrintableMessages messages(shownErr);
    std::ostream err(&messages);
    err.tie(shownErr.tie());
    std::optional<ScanOptions> options = ParseScanOptions(arguments, err);
    if (options && options->files.empty() && !options->help && !options->version) {
        if (inputIsTerminal) {
            err << "tavrino-scan: no registry file given, and standard input is a terminal\n";
            options.reset();
        } else {
            options->files.push_back("-");
        }
    }
    if (!options) {
        err << "Try 'tavrino-scan --help'.\n";
        return kUsageError;
    }
    const int status = Run(*options, reader, out, err);
    return OutputWritten(out, err) ? status : kFailed;
}

} // namespace scan
