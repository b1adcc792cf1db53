// Several files: one device's registry by default, each a device of its own with --each; and
// what the tool says of a list that has a name more than once.
#include "support/CallSequence.h"
#include "support/TempFolder.h"

#include "ScanRun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs the scan command inside the test process on small registry files and compares its status,
// standard output and standard error with the text expected. A test joins blocks from Instance
// into a body, has Export or folder_.Write store it, and passes the returned path to Scan; the
// same path then serves to build the expected messages. Each block ends with a blank line, so that
// blocks can be joined in any number. Names and subkeys go in unescaped, so a caller writes any
// .reg escapes itself. What varies between runs is the options and the order of the files.
std::string Instance(const std::string& subkey, const std::string& name) {
    return "[HKEY_LOCAL_MACHINE\\Drivers\\Active\\" + subkey + "]\r\n\"Name\"=\"" + name +
           "\"\r\n\r\n";
}

// Counts overlapping matches too, because each search resumes one character after the start of the
// last match: "aa" is found twice in "aaa". The pieces counted here end in a line break or a long
// key path where an exact count matters.
std::size_t Occurrences(const std::string& text, const std::string& piece) {
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos;
         at = text.find(piece, at + 1)) {
        ++count;
    }
    return count;
}

// Google Test builds a new fixture for each test, so tests can use the same file names, such as
// device.reg, with a folder_ object of their own.
class ScanDevices : public StandInTest {
protected:
    // Puts the REGEDIT4 header and its blank line before the body. A test that needs another
    // header, or none, calls folder_.Write itself.
    std::string Export(const std::string& name, const std::string& body) {
        return folder_.Write(name, "REGEDIT4\r\n\r\n" + body);
    }

    TempFolder folder_;
};

TEST_F(ScanDevices, EachFileIsScannedFromAnEmptyRegistryAndPrintedWithItsName) {
    const std::string first =
        Export("first.reg", Instance("01", "COM1:") + Instance("02", "COM2:"));
    // The subkey is 01 again, as in first.reg: in one shared registry COM7: would replace COM1:,
    // and the first file's line would be lost or wrong.
    const std::string second = Export("second.reg", Instance("01", "COM7:"));
    const ScanRun run = Scan({"--each", first, second});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, first + "\tCOM1:\t\n" + first + "\tCOM2:\t\n" + second + "\tCOM7:\t\n");
    EXPECT_EQ(run.err, "");
    // The files are given in the other order here, which shows that the output follows the
    // arguments and not the file names. A blank line parts two tables, with none after the last.
    const ScanRun table = Scan({"--each", "--table", second, first});
    EXPECT_EQ(table.out,
              "==> " + second + " <==\nCOM7:\t\n\n==> " + first + " <==\nCOM1:\t\nCOM2:\t\n");
}

// The load's own message names the file; the files after it are scanned still.
TEST_F(ScanDevices, AFileThatCannotBeLoadedIsToldAndTheOthersArePrinted) {
    // A file that exists with no bytes in it fails in another way than one that is missing, so
    // both are given, one on each side of the good file.
    const std::string empty = folder_.Write("failed-copy.reg", "");
    const std::string good = Export("good.reg", Instance("01", "COM1:"));
    const std::string missing = folder_.Path("missing.reg");
    const ScanRun run = Scan({"--each", empty, good, missing});
    // One file that fails is enough for status 1, even though the good file's port is printed.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, good + "\tCOM1:\t\n");
    // The errors come in the order of the arguments. The reason for the missing file is the
    // system's own text for that error, so this line depends on the platform's wording.
    EXPECT_EQ(run.err, empty + ": the file is empty: not a byte in it\n" + missing +
                           ": cannot read the file: No such file or directory\n");
    // Without --each an empty file is a failure as well.
    EXPECT_EQ(Scan({empty}).status, 1);
}

// A device image's files hold built-in drivers and no instance: they merge as they should.
TEST_F(ScanDevices, FilesOfTwoRunningDevicesTogetherAreMergedWithOneWarning) {
    const std::string first = Export("first.reg", Instance("01", "COM1:"));
    const std::string second = Export("second.reg", Instance("01", "COM7:"));
    const std::string settings = Export(
        "settings.reg", "[HKEY_LOCAL_MACHINE\\Drivers\\BuiltIn\\Serial]\r\n\"Dll\"=\"s\"\r\n");
    // Both exports have the key Active\01, so after the merge the later file's Name stands and
    // COM7: is the one port left. The settings file has no Active key, which is why the warning
    // counts 2 files and leaves it out.
    const ScanRun run = Scan({first, second, settings});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "COM7:\t\n");
    EXPECT_EQ(run.err, "tavrino-scan: warning: 2 files hold running drivers (Drivers\\Active), as "
                       "each device's export does: " +
                           first + ", " + second +
                           "; they are merged here as one device's registry, and --each scans "
                           "each file as a device of its own\n");
    // One running device with a settings file is an ordinary merge and gives no warning.
    EXPECT_EQ(Scan({first, settings}).err, "");
    EXPECT_EQ(Scan({"--quiet", first, second}).err, "");
}

// Every entry stays; one note a name, whatever the format, with the key of each entry.
TEST_F(ScanDevices, APortNameListedMoreThanOnceIsToldOnceInEveryFormat) {
    // Three spellings of one name: COM1:, com1: in lower case, and a Bluetooth port stored as COM1
    // without its colon. They count as the same name, and the note uses the spelling of the first.
    const std::string file = Export(
        "device.reg", Instance("03", "COM1:") + Instance("12", "com1:") + Instance("13", "COM2:") +
                          "[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Bluetooth\\Serial\\"
                          "Ports\\0012D2A4B6C8]\r\n\"Port\"=\"COM1\"\r\n");
    const std::string note = "tavrino-scan: COM1: is listed 3 times, from Drivers\\Active\\03, "
                             "Drivers\\Active\\12, Software\\Microsoft\\Bluetooth\\Serial\\Ports\\"
                             "0012D2A4B6C8: the device lists every one\n";
    // The note goes to standard error, so its text must be the same whichever format standard
    // output has.
    for (const char* format : {"--format=lines", "--format=json", "--format=jsonl", "--format=csv",
                               "--verbose", "--table"}) {
        const ScanRun run = Scan({format, file});
        EXPECT_EQ(run.status, 0) << format;
        EXPECT_EQ(run.err, note) << format;
    }
    // The repeats are printed with the case they were stored in; only the Bluetooth port gains its
    // colon.
    EXPECT_EQ(Scan({file}).out, "COM1:\t\ncom1:\t\nCOM2:\t\nCOM1:\tBluetooth\n");
    EXPECT_EQ(Scan({"--each", "-q", file}).err, "");
    // The entries after the first of a name point at it: known as the scan finds them.
    const std::string jsonl = Scan({"--format=jsonl", file}).out;
    // Of the four entries, COM1: at 03 and COM2: are the first of their names and hold null; com1:
    // and the Bluetooth port make up the other two, counted next.
    EXPECT_EQ(Occurrences(jsonl, "\"sameNameAs\": null}\n"), 2u) << jsonl;
    // JSON doubles each backslash of the key path, and the C++ literal doubles it once more.
    EXPECT_EQ(
        Occurrences(jsonl, "\"sameNameAs\": \"HKEY_LOCAL_MACHINE\\\\Drivers\\\\Active\\\\03\"}\n"),
        2u)
        << jsonl;
    const std::string verbose = Scan({"-v", "--table", file}).out;
    EXPECT_EQ(Occurrences(verbose, "  same name as: HKEY_LOCAL_MACHINE\\Drivers\\Active\\03\n"), 2u)
        << verbose;
    // The count above takes only lines that name key 03; this one takes any such line. Both being
    // 2 proves that no entry points elsewhere.
    EXPECT_EQ(Occurrences(verbose, "  same name as:"), 2u) << verbose;
}

// Among hundreds of names, each repeat still finds the first of its name, however many came
// between them, and names alike in no more than their hashes' low bits stay apart.
TEST_F(ScanDevices, RepeatsAmongManyNamesAreToldAgainstTheirFirst) {
    // Keys a0 to a299 hold COM0: to COM299:, then b1 to b4 repeat three of the names: one in
    // another case, one from the end of the range, and one twice.
    std::string body;
    for (int port = 0; port < 300; ++port) {
        body += Instance("a" + std::to_string(port), "COM" + std::to_string(port) + ":");
    }
    body += Instance("b1", "com0:") + Instance("b2", "COM299:") + Instance("b3", "COM150:") +
            Instance("b4", "COM150:");
    const ScanRun run = Scan({Export("device.reg", body)});
    EXPECT_EQ(run.status, 0);
    // The notes run COM0:, COM150:, COM299:, although the repeats were written as com0:, COM299:,
    // COM150:. The two repeats of COM150: share one note, with a count of 3.
    EXPECT_EQ(run.err, "tavrino-scan: COM0: is listed 2 times, from Drivers\\Active\\a0, "
                       "Drivers\\Active\\b1: the device lists every one\n"
                       "tavrino-scan: COM150: is listed 3 times, from Drivers\\Active\\a150, "
                       "Drivers\\Active\\b3, Drivers\\Active\\b4: the device lists every one\n"
                       "tavrino-scan: COM299: is listed 2 times, from Drivers\\Active\\a299, "
                       "Drivers\\Active\\b2: the device lists every one\n");
    // 300 first entries and 4 repeats give 304 lines: a repeat is noted but never dropped.
    EXPECT_EQ(Occurrences(run.out, "\n"), 304u);
}

// Subkey names of any units are told as they are: Latin-1 ones, and those beyond it.
TEST_F(ScanDevices, RepeatsNameSubkeysOfAnyUnits) {
    // Written without Export, since this file needs the version 5.00 header in place of REGEDIT4.
    const std::string file = folder_.Write(
        "device.reg", "Windows Registry Editor Version 5.00\r\n\r\n" +
                          Instance("\xC3\xA9t\xC3\xA9", "COM1:") +
                          Instance("\xE4\xB8\xAD\xE6\x96\x87", "COM1:") + Instance("x", "COM1:"));
    const ScanRun run = Scan({"--format=jsonl", file});
    EXPECT_EQ(run.status, 0);
    // Key x is written last but listed first, so the order is that of the scan and not of the
    // file. The other two entries therefore point at x.
    EXPECT_EQ(run.err, "tavrino-scan: COM1: is listed 3 times, from Drivers\\Active\\x, "
                       "Drivers\\Active\\\xC3\xA9t\xC3\xA9, Drivers\\Active\\\xE4\xB8\xAD\xE6\x96"
                       "\x87: the device lists every one\n");
    EXPECT_EQ(
        Occurrences(run.out, "\"sameNameAs\": \"HKEY_LOCAL_MACHINE\\\\Drivers\\\\Active\\\\x\""),
        2u)
        << run.out;
}

// Excel takes a CSV for UTF-8 only after its byte order mark; nothing else changes.
TEST_F(ScanDevices, ByteOrderMarkStartsEveryFormatAndChangesNothingElse) {
    const std::string file = Export("device.reg", Instance("01", "COM1:"));
    // The first element spells out its type so that the type of the whole list can be deduced; the
    // bare braces after it are then converted to the same vector.
    for (const std::vector<std::string>& options : {std::vector<std::string>{},
                                                    {"--table"},
                                                    {"-v"},
                                                    {"--format=json"},
                                                    {"--format=jsonl"},
                                                    {"--format=csv"},
                                                    {"--each"},
                                                    {"--each", "--format=csv"}}) {
        std::vector<std::string> plain = options;
        plain.push_back(file);
        std::vector<std::string> marked = plain;
        marked.insert(marked.begin(), "--bom");
        // The mark comes once, at the very start of the output, ahead even of the file name that
        // --each prints.
        EXPECT_EQ(Scan(marked).out, "\xEF\xBB\xBF" + Scan(plain).out)
            << testing::PrintToString(options);
    }
}

// A description a spreadsheet would take for a formula: in Excel's form (--bom) quoted with a '
// before it, so that it shows as the text it is; in plain CSV, exact.
TEST_F(ScanDevices, CsvForASpreadsheetMakesAFormulaInert) {
    // The first field is text for inside a .reg string, with quotes escaped by a backslash; the
    // second is the whole CSV field expected with --bom, its own quotes included.
    struct Description {
        const char* stored;
        const char* forSpreadsheet;
    };
    // For +1 the expected field is '+1 within double quotes. In the first row the value's own
    // quotes are also doubled, as CSV requires. In a=b the sign is not the first character, so the
    // field stays bare.
    const Description descriptions[] = {
        {"=HYPERLINK(\\\"http://x\\\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+1", "\"'+1\""},
        {"-2", "\"'-2\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"a=b", "a=b"},
    };
    for (const Description& description : descriptions) {
        // The description is found in two steps: the instance's Key names the driver's key, and
        // that key's FriendlyName holds the text.
        const std::string file = Export(
            "device.reg", "[HKEY_LOCAL_MACHINE\\Drivers\\Active\\01]\r\n"
                          "\"Name\"=\"COM1:\"\r\n\"Key\"=\"Drivers\\\\BuiltIn\\\\Modem\"\r\n\r\n"
                          "[HKEY_LOCAL_MACHINE\\Drivers\\BuiltIn\\Modem]\r\n"
                          "\"FriendlyName\"=\"" +
                              std::string(description.stored) + "\"\r\n\r\n");
        const std::string plain = Scan({"--format=csv", file}).out;
        const std::string marked = Scan({"--bom", "--format=csv", file}).out;
        const std::size_t record = plain.find("\r\nCOM1:,");
        ASSERT_NE(record, std::string::npos) << plain;
        // The record's start, a line break, COM1: and a comma, is 2 + 5 + 1 = 8 characters, so the
        // description begins at record + 8. It is cut at the next comma, so no stored description
        // may contain one.
        const std::string field =
            plain.substr(record + 8, plain.find(',', record + 8) - record - 8);
        EXPECT_NE(marked.find(std::string("\r\nCOM1:,") + description.forSpreadsheet + ","),
                  std::string::npos)
            << description.stored << "\n"
            << marked;
        // No stored description has an apostrophe, so one found here could only have been added by
        // the tool.
        EXPECT_EQ(field.find('\''), std::string::npos) << plain;
    }
}

// Notes and warnings go; errors stay.
TEST_F(ScanDevices, QuietLeavesOutWarningsAndNotesButNoError) {
    // An include of a file that is absent leaves only messages that -q removes. The same absent
    // file given as an argument, further down, is an error, which -q keeps.
    const std::string image = folder_.Write(
        "platform.reg", "[HKEY_LOCAL_MACHINE\\Drivers\\BuiltIn\\Serial]\r\n\"Dll\"=\"s\"\r\n"
                        "#include \"absent.reg\"\r\n");
    EXPECT_NE(Scan({image}).err, "");
    EXPECT_EQ(Scan({"-q", image}).err, "");
    const ScanRun failed = Scan({"-q", folder_.Path("absent.reg")});
    EXPECT_EQ(failed.status, 1);
    EXPECT_NE(failed.err.find("cannot read the file"), std::string::npos) << failed.err;
}

TEST_F(ScanDevices, TheBootHintOfEachFileNamesIt) {
    const std::string image = folder_.Write(
        "image.reg", "[HKEY_LOCAL_MACHINE\\Drivers\\BuiltIn\\Serial]\r\n\"Dll\"=\"s\"\r\n");
    const ScanRun run = Scan({"--each", image});
    EXPECT_EQ(run.err, "tavrino-scan: " + image +
                           ": the file has 1 built-in drivers but no driver instance "
                           "(HKEY_LOCAL_MACHINE\\Drivers\\Active): it looks like a device image's "
                           "registry; add --boot to start the drivers as the device does\n");
    // With --boot the hint has no more to suggest. The driver has a Dll but no Prefix, so it gets
    // no name, and that is not worth a note either.
    EXPECT_EQ(Scan({"--each", "--boot", image}).err, "");
}

} // namespace
