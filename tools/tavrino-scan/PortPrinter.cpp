/*
 * Writes ports as lines, JSON or CSV through one printer class for each format. All of them take
 * their values from PortFields and put them into the OutputBuffer of BufferedPrinter. The
 * constructors of the JSON and CSV printers already write the opening bracket or the header, Print
 * adds one port, and Finish ends the output. The fixed text around the fields is made once by
 * EachField and then indexed like the fields.
 */
#include "PortPrinter.h"

#include "OutputBuffer.h"
#include "PortFields.h"
#include "TextEscapes.h"

#include <array>
#include <charconv>
#include <string>

namespace scan {
namespace {

using FieldNames = std::array<std::string, kPortFieldCount>;

void AppendNumber(DWORD number, OutputBuffer& out) {
    // The largest DWORD, 4294967295, has ten digits, so to_chars always has enough room.
    const std::size_t kMostDigits = 10;
    char* at = out.Room(kMostDigits);
    // to_chars adds no null; its ptr is the end of the digits, which is what Took expects.
    out.Took(std::to_chars(at, at + kMostDigits, number).ptr);
}

std::u16string_view Whole(const Text& text) {
    return text.Get();
}

// What comes before each field's value: before(field's key, its label, whether it is the first).
template <class Before> FieldNames EachField(Before before) {
    // Only key and label may be used from these fields: they are string literals, while the texts
    // view a temporary entry that is gone after this line.
    const std::array<PortField, kPortFieldCount> fields = PortFields(PortEntry(), nullptr);
    FieldNames names;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        names[i] = before(std::string(fields[i].key), std::string(fields[i].label), i == 0);
    }
    return names;
}

// The output is made in one buffer, which the stream gets a block at a time.
class BufferedPrinter : public PortPrinter {
public:
    explicit BufferedPrinter(std::ostream& out) : buffer_(out) {}
    // Sends out what is still in the buffer. An override must add its closing text first and then
    // call this.
    void Finish() override { buffer_.Flush(); }

protected:
    OutputBuffer buffer_;
};

// PORT<TAB>DESCRIPTION; with details, each field that has a value under it, indented.
class LinePrinter : public BufferedPrinter {
public:
    LinePrinter(bool verbose, std::ostream& out)
        : BufferedPrinter(out), verbose_(verbose),
          labels_(EachField([](const std::string&, const std::string& label, bool) {
              return "  " + label + ": ";
          })) {}
    bool NeedsDetails() const override { return verbose_; }
    void Print(const PortEntry& entry, const PortDetails* details) override {
        AppendPrintable(Whole(entry.PortName), buffer_);
        buffer_.Append('\t');
        AppendPrintable(Whole(entry.Description), buffer_);
        buffer_.Append('\n');
        if (details) {
            const std::array<PortField, kPortFieldCount> fields = PortFields(entry, details);
            // Starts at 2 because port and description, fields 0 and 1, are already on the first
            // line.
            for (std::size_t i = 2; i < fields.size(); ++i) {
                AppendField(fields[i], labels_[i]);
            }
        }
    }

private:
    void AppendField(const PortField& field, std::string_view label) {
        // Tests whether a number is present, not its value, so an Index of 0 is still printed.
        if (!field.text && !field.number) {
            return;
        }
        buffer_.Append(label);
        if (field.text) {
            AppendPrintable(*field.text, buffer_);
        } else {
            AppendNumber(*field.number, buffer_);
        }
        buffer_.Append('\n');
    }

    bool verbose_;
    const FieldNames labels_;
};

class JsonPrinter : public BufferedPrinter {
public:
    explicit JsonPrinter(std::ostream& out)
        : BufferedPrinter(out),
          keys_(EachField([](const std::string& key, const std::string&, bool first) {
              // The first piece is {"port": with the opening brace, the second is , "description":
              // with the separator, so Print needs no case for the first field.
              return (first ? "{\"" : ", \"") + key + "\": ";
          })) {
        buffer_.Append('[');
    }
    bool NeedsDetails() const override { return true; }
    void Print(const PortEntry& entry, const PortDetails* details) override {
        // The comma goes before each object but the first, since Print cannot know whether another
        // port follows.
        buffer_.Append(printed_ ? ",\n" : "\n");
        const std::array<PortField, kPortFieldCount> fields = PortFields(entry, details);
        for (std::size_t i = 0; i < fields.size(); ++i) {
            buffer_.Append(keys_[i]);
            if (fields[i].text) {
                AppendJsonString(*fields[i].text, buffer_);
            } else if (fields[i].number) {
                // Numbers are written without quotes, and a field with neither value becomes null,
                // so every object has the same keys.
                AppendNumber(*fields[i].number, buffer_);
            } else {
                buffer_.Append("null");
            }
        }
        buffer_.Append('}');
        printed_ = true;
    }
    void Finish() override {
        // With no port printed the bracket closes at once and the output is [] and a newline.
        // Without this call the array stays open.
        buffer_.Append(printed_ ? "\n]\n" : "]\n");
        BufferedPrinter::Finish();
    }

private:
    const FieldNames keys_;
    bool printed_ = false;
};

// RFC 4180: CRLF after every record, the header first; an empty field for null.
class CsvPrinter : public BufferedPrinter {
public:
    explicit CsvPrinter(std::ostream& out) : BufferedPrinter(out) {
        // The header is written on construction, so it is there even when no port is printed.
        for (const std::string& key :
             EachField([](const std::string&key, const std::string&, bool first) {
                 return (first ? "" : ",") + key;
             })) {
            buffer_.Append(key);
        }
        buffer_.Append("\r\n");
    }
    bool NeedsDetails() const override { return true; }
    void Print(const PortEntry& entry, const PortDetails* details) override {
        bool first = true;
        for (const PortField& field : PortFields(entry, details)) {
            // The comma depends on the position, not on a value: an absent field leaves two commas
            // together and later columns stay in place.
            if (!first) {
                buffer_.Append(',');
            }
            if (field.text) {
                AppendCsvField(*field.text, buffer_);
            } else if (field.number) {
                AppendNumber(*field.number, buffer_);
            }
            first = false;
        }
        buffer_.Append("\r\n");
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
    // Reached for kLines, the one format that verbose affects.
    return std::make_unique<LinePrinter>(verbose, out);
}

} // namespace scan
