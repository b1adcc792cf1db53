#include "PortPrinter.h"

#include "PortFields.h"
#include "TextEscapes.h"

#include <string>

namespace scan {
namespace {

// PORT<TAB>DESCRIPTION; with details, each field that has a value under it, indented.
class LinePrinter : public PortPrinter {
public:
    LinePrinter(bool verbose, std::ostream& out) : verbose_(verbose), out_(out) {}
    bool NeedsDetails() const override { return verbose_; }
    void Print(const PortEntry& entry, const PortDetails* details) override {
        out_ << Printable(entry.PortName.Get()) << '\t' << Printable(entry.Description.Get())
             << '\n';
        if (!details) {
            return;
        }
        const std::vector<PortField> fields = PortFields(entry, details);
        for (std::size_t i = 2; i < fields.size(); ++i) {
            if (fields[i].text) {
                out_ << "  " << fields[i].label << ": " << Printable(*fields[i].text) << '\n';
            } else if (fields[i].number) {
                out_ << "  " << fields[i].label << ": " << *fields[i].number << '\n';
            }
        }
    }

private:
    bool verbose_;
    std::ostream& out_;
};

class JsonPrinter : public PortPrinter {
public:
    explicit JsonPrinter(std::ostream& out) : out_(out) { out_ << '['; }
    bool NeedsDetails() const override { return true; }
    void Print(const PortEntry& entry, const PortDetails* details) override {
        out_ << (printed_ ? ",\n" : "\n") << '{';
        const char* separator = "";
        for (const PortField& field : PortFields(entry, details)) {
            out_ << separator << '"' << field.key << "\": ";
            if (field.text) {
                out_ << JsonString(*field.text);
            } else if (field.number) {
                out_ << *field.number;
            } else {
                out_ << "null";
            }
            separator = ", ";
        }
        out_ << '}';
        printed_ = true;
    }
    void Finish() override { out_ << (printed_ ? "\n]\n" : "]\n"); }

private:
    std::ostream& out_;
    bool printed_ = false;
};

// RFC 4180: CRLF after every record, the header first; an empty field for null.
class CsvPrinter : public PortPrinter {
public:
    explicit CsvPrinter(std::ostream& out) : out_(out) {
        const PortEntry none;
        const char* separator = "";
        for (const PortField& field : PortFields(none, &kNone)) {
            out_ << separator << field.key;
            separator = ",";
        }
        out_ << "\r\n";
    }
    bool NeedsDetails() const override { return true; }
    void Print(const PortEntry& entry, const PortDetails* details) override {
        const char* separator = "";
        for (const PortField& field : PortFields(entry, details)) {
            out_ << separator;
            if (field.text) {
                out_ << CsvField(*field.text);
            } else if (field.number) {
                out_ << *field.number;
            }
            separator = ",";
        }
        out_ << "\r\n";
    }

private:
    static const PortDetails kNone;
    std::ostream& out_;
};

const PortDetails CsvPrinter::kNone;

} // namespace

std::unique_ptr<PortPrinter> MakePortPrinter(OutputFormat format, bool verbose, std::ostream& out) {
    switch (format) {
    case OutputFormat::kJson:
        return std::make_unique<JsonPrinter>(out);
    case OutputFormat::kCsv:
        return std::make_unique<CsvPrinter>(out);
    case OutputFormat::kLines:
        break;
    }
    return std::make_unique<LinePrinter>(verbose, out);
}

} // namespace scan
