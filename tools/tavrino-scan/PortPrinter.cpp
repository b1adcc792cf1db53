#include "PortPrinter.h"

#include "PortFields.h"
#include "TextEscapes.h"

#include <charconv>
#include <string>

namespace scan {
namespace {

void AppendNumber(DWORD number, std::string& out) {
    char digits[16];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, number);
    out.append(digits, end.ptr);
}

std::u16string_view Whole(const Text& text) {
    return text.Get();
}

// Each port's output is made in one buffer, kept from port to port, and written at once.
class BufferedPrinter : public PortPrinter {
public:
    explicit BufferedPrinter(std::ostream& out) : out_(out) {}

protected:
    void Write() {
        out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
    }

    std::string buffer_;

private:
    std::ostream& out_;
};

// PORT<TAB>DESCRIPTION; with details, each field that has a value under it, indented.
class LinePrinter : public BufferedPrinter {
public:
    LinePrinter(bool verbose, std::ostream& out) : BufferedPrinter(out), verbose_(verbose) {}
    bool NeedsDetails() const override { return verbose_; }
    void Print(const PortEntry& entry, const PortDetails* details) override {
        AppendPrintable(Whole(entry.PortName), buffer_);
        buffer_ += '\t';
        AppendPrintable(Whole(entry.Description), buffer_);
        buffer_ += '\n';
        if (details) {
            const std::array<PortField, kPortFieldCount> fields = PortFields(entry, details);
            for (std::size_t i = 2; i < fields.size(); ++i) {
                AppendField(fields[i]);
            }
        }
        Write();
    }

private:
    void AppendField(const PortField& field) {
        if (!field.text && !field.number) {
            return;
        }
        buffer_ += "  ";
        buffer_ += field.label;
        buffer_ += ": ";
        if (field.text) {
            AppendPrintable(*field.text, buffer_);
        } else {
            AppendNumber(*field.number, buffer_);
        }
        buffer_ += '\n';
    }

    bool verbose_;
};

class JsonPrinter : public BufferedPrinter {
public:
    explicit JsonPrinter(std::ostream& out) : BufferedPrinter(out) {
        buffer_ += '[';
        Write();
    }
    bool NeedsDetails() const override { return true; }
    void Print(const PortEntry& entry, const PortDetails* details) override {
        buffer_ += printed_ ? ",\n{" : "\n{";
        const char* separator = "";
        for (const PortField& field : PortFields(entry, details)) {
            buffer_ += separator;
            buffer_ += '"';
            buffer_ += field.key;
            buffer_ += "\": ";
            if (field.text) {
                AppendJsonString(*field.text, buffer_);
            } else if (field.number) {
                AppendNumber(*field.number, buffer_);
            } else {
                buffer_ += "null";
            }
            separator = ", ";
        }
        buffer_ += '}';
        Write();
        printed_ = true;
    }
    void Finish() override {
        buffer_ += printed_ ? "\n]\n" : "]\n";
        Write();
    }

private:
    bool printed_ = false;
};

// RFC 4180: CRLF after every record, the header first; an empty field for null.
class CsvPrinter : public BufferedPrinter {
public:
    explicit CsvPrinter(std::ostream& out) : BufferedPrinter(out) {
        const PortEntry none;
        const char* separator = "";
        for (const PortField& field : PortFields(none, nullptr)) {
            buffer_ += separator;
            buffer_ += field.key;
            separator = ",";
        }
        buffer_ += "\r\n";
        Write();
    }
    bool NeedsDetails() const override { return true; }
    void Print(const PortEntry& entry, const PortDetails* details) override {
        const char* separator = "";
        for (const PortField& field : PortFields(entry, details)) {
            buffer_ += separator;
            if (field.text) {
                AppendCsvField(*field.text, buffer_);
            } else if (field.number) {
                AppendNumber(*field.number, buffer_);
            }
            separator = ",";
        }
        buffer_ += "\r\n";
        Write();
    }
};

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
