#include "output/row_writer.h"

namespace diradez::cli {
namespace {

// Text form: the field's separator. CSV: the same. JSON: the separator or the row's opening
// brace, then the quoted name and a colon.
std::string leadOf(Format format, const std::vector<Column>& columns, std::size_t column) {
    switch (format) {
        case Format::text:
            return column == 0 ? "" : "\t";
        case Format::csv:
            return column == 0 ? "" : ",";
        case Format::json:
            break;
    }
    std::string lead = column == 0 ? "{\"" : ",\"";
    lead.append(columns[column].name).append("\":");
    return lead;
}

// Runs `write` with an Output whose bytes are then returned as a string.
template <typename Write>
std::string captured(Write write) {
    Output output(Output::kBlockSize, [](std::string_view) {});
    write(output);
    return std::string(output.pending());
}

}  // namespace

RowWriter::RowWriter(Format format, std::vector<Column> columns, Output& output)
    : format_(format), columns_(std::move(columns)), rowEnd_(format == Format::json ? "}\n" : "\n"), output_(output) {
    for (std::size_t column = 0; column < columns_.size(); ++column)
        leads_.push_back(leadOf(format_, columns_, column));
}

void RowWriter::writeHeader() {
    if (format_ != Format::csv) return;
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        output_.append(leads_[column]);
        output_.append(columns_[column].name);
    }
    output_.append('\n');
}

std::string RowWriter::constantField(std::size_t column, std::string_view value) const {
    return captured([&](Output& out) {
        out.append(leads_[column]);
        appendValue(value, out);
    });
}

std::string RowWriter::nullField(std::size_t column) const {
    switch (format_) {
        case Format::text:
            return leads_[column] + std::string(columns_[column].textNull);
        case Format::csv:
            break;
        case Format::json:
            return leads_[column] + "null";
    }
    return leads_[column];
}

void RowWriter::field(std::size_t column, std::string_view value) {
    output_.append(leads_[column]);
    appendValue(value, output_);
}

void RowWriter::appendValue(std::string_view value, Output& out) const {
    switch (format_) {
        case Format::text:
            out.append(value);
            break;
        case Format::csv:
            appendCsvField(value, out);
            break;
        case Format::json:
            appendJsonString(value, out);
            break;
    }
}

void RowWriter::plainField(std::size_t column, std::string_view value) {
    output_.append(leads_[column]);
    if (format_ == Format::json) output_.append('"');
    output_.append(value);
    output_.append(plainClosing());
}

std::string RowWriter::plainOpening(std::size_t column) const {
    return format_ == Format::json ? leads_[column] + '"' : leads_[column];
}

void RowWriter::numberField(std::size_t column, std::string_view digits) {
    output_.append(leads_[column]);
    output_.append(digits);
}

void RowWriter::openField(std::size_t column, std::string_view head) {
    output_.append(leads_[column]);
    if (format_ == Format::csv) openCsvQuotedField(head, output_);
    if (format_ == Format::json) output_.append('"');
    fieldPiece(head);
}

void RowWriter::fieldPiece(std::string_view piece) {
    switch (format_) {
        case Format::text:
            output_.append(piece);
            break;
        case Format::csv:
            appendCsvQuotedPiece(piece, output_);
            break;
        case Format::json:
            escaper_.feed(piece, output_);
            break;
    }
}

void RowWriter::closeField() {
    if (format_ == Format::json) escaper_.finish(output_);
    if (format_ != Format::text) output_.append('"');
}

}  // namespace diradez::cli
