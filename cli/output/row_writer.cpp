/*
 * Writes rows field by field into one Output. The constructor works out each column's lead, the
 * text that comes before its value, and the field methods put that lead before the value they are
 * given. Methods that return a string make a piece to be kept and written again, while the others
 * append straight to the output. Column numbers index the leads unchecked, so they must stay below
 * the number of columns, and a row starts with column 0, the one whose lead is made as the first.
 */
#include "output/row_writer.h"

namespace diradez::cli {
namespace {

// Runs `write` with an Output whose bytes are then returned as a string.
template <typename Write>
std::string captured(Write write) {
    // The destination drops what it gets, so only bytes still pending come back: a captured piece
    // must stay within one block.
    Output output(Output::kBlockSize, [](std::string_view) {});
    write(output);
    return std::string(output.pending());
}

}  // namespace

RowWriter::RowWriter(Format format, std::vector<Column> columns, Output& output)
    : fields_(FormatFields::of(format)), columns_(std::move(columns)), rowEnd_(fields_->rowEnd()), output_(output) {
    for (std::size_t column = 0; column < columns_.size(); ++column)
        leads_.push_back(fields_->lead(columns_[column], column == 0));
}

void RowWriter::writeHeader() {
    if (!fields_->hasHeader()) return;
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        output_.append(leads_[column]);
        // Names go out without escaping, so in a format with a header they must need none.
        output_.append(columns_[column].name);
    }
    output_.append('\n');
}

std::string RowWriter::constantField(std::size_t column, std::string_view value) const {
    return captured([&](Output& out) {
        out.append(leads_[column]);
        fields_->appendValue(value, out);
    });
}

std::string RowWriter::nullField(std::size_t column) const {
    return leads_[column] + std::string(fields_->nullValue());
}

std::string RowWriter::bareField(std::size_t column, std::string_view value) const {
    return leads_[column] + std::string(value);
}

void RowWriter::field(std::size_t column, std::string_view value) {
    output_.append(leads_[column]);
    fields_->appendValue(value, output_);
}

void RowWriter::plainField(std::size_t column, std::string_view value) {
    output_.append(leads_[column]);
    output_.append(fields_->plainQuote());
    output_.append(value);
    output_.append(fields_->plainQuote());
}

std::string RowWriter::plainOpening(std::size_t column) const {
    return leads_[column] + std::string(fields_->plainQuote());
}

void RowWriter::numberField(std::size_t column, std::string_view digits) {
    output_.append(leads_[column]);
    output_.append(digits);
}

void RowWriter::openField(std::size_t column, std::string_view head) {
    output_.append(leads_[column]);
    // The head is passed twice: here it can decide how the field opens (a CSV value starting with
    // = opens with "'), and below it is written as the first piece.
    fields_->openField(head, output_);
    fieldPiece(head);
}

void RowWriter::fieldPiece(std::string_view piece) {
    fields_->fieldPiece(piece, output_);
}

void RowWriter::closeField() {
    fields_->closeField(output_);
}

}  // namespace diradez::cli
