#include "output/format_fields.h"

#include "output/text_escape.h"

namespace diradez::cli {
namespace {

// Tab-separated values as they are.
class TextFields final : public FormatFields {
public:
    bool hasHeader() const override { return false; }
    std::string lead(const Column&, bool first) const override { return first ? "" : "\t"; }
    std::string_view nullValue() const override { return "none"; }
    std::string_view plainQuote() const override { return ""; }
    std::string_view rowEnd() const override { return "\n"; }
    void appendValue(std::string_view value, Output& out) const override { out.append(value); }
    void openField(std::string_view, Output&) override {}
    void fieldPiece(std::string_view piece, Output& out) override { out.append(piece); }
    void closeField(Output&) override {}
};

// Comma-separated values under a header, quoted where they must be.
class CsvFields final : public FormatFields {
public:
    bool hasHeader() const override { return true; }
    std::string lead(const Column&, bool first) const override { return first ? "" : ","; }
    std::string_view nullValue() const override { return ""; }
    std::string_view plainQuote() const override { return ""; }
    std::string_view rowEnd() const override { return "\n"; }
    void appendValue(std::string_view value, Output& out) const override { appendCsvField(value, out); }
    void openField(std::string_view head, Output& out) override { openCsvQuotedField(head, out); }
    void fieldPiece(std::string_view piece, Output& out) override { appendCsvQuotedPiece(piece, out); }
    void closeField(Output& out) override { out.append('"'); }
};

// One JSON object per line: a name and a string value per field.
class JsonFields final : public FormatFields {
public:
    bool hasHeader() const override { return false; }
    std::string lead(const Column& column, bool first) const override {
        std::string lead = first ? "{\"" : ",\"";
        lead.append(column.name).append("\":");
        return lead;
    }
    std::string_view nullValue() const override { return "null"; }
    std::string_view plainQuote() const override { return "\""; }
    std::string_view rowEnd() const override { return "}\n"; }
    void appendValue(std::string_view value, Output& out) const override { appendJsonString(value, out); }
    void openField(std::string_view, Output& out) override { out.append('"'); }
    void fieldPiece(std::string_view piece, Output& out) override { escaper_.feed(piece, out); }
    void closeField(Output& out) override {
        escaper_.finish(out);
        out.append('"');
    }

private:
    JsonStringEscaper escaper_;
};

}  // namespace

std::unique_ptr<FormatFields> FormatFields::of(Format format) {
    switch (format) {
        case Format::text:
            return std::make_unique<TextFields>();
        case Format::csv:
            return std::make_unique<CsvFields>();
        case Format::json:
            break;
    }
    return std::make_unique<JsonFields>();
}

}  // namespace diradez::cli
