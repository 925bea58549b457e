// Rows of named fields in the chosen format: tab-separated text, CSV under a header of the
// names, or one JSON object per line. What never changes (separators, names, constant values)
// is worked out once into pieces that a row copies whole; only values that vary are escaped as
// they are written.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "output/format.h"
#include "output/format_fields.h"
#include "output/output.h"

namespace diradez::cli {

class RowWriter {
public:
    RowWriter(Format format, std::vector<Column> columns, Output& output);

    Output& output() { return output_; }

    // The CSV header; nothing in the other formats.
    void writeHeader();

    // Pieces worked out once and written with write(): a field with a constant value, a field
    // without a value (CSV: empty; JSON: null; text: none), a row's end.
    std::string constantField(std::size_t column, std::string_view value) const;
    std::string nullField(std::size_t column) const;
    // A field whose value is written as it stands in every format, unquoted in JSON: true.
    std::string bareField(std::size_t column, std::string_view value) const;
    // The fields of count values, valueAt(i) the i-th: a constant field, or for an empty value
    // the field without a value.
    template <typename ValueAt>
    std::vector<std::string> constantFields(std::size_t column, std::size_t count, ValueAt valueAt) const {
        std::vector<std::string> fields;
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view value = valueAt(i);
            fields.push_back(value.empty() ? nullField(column) : constantField(column, value));
        }
        return fields;
    }
    std::string_view rowEnd() const { return rowEnd_; }

    void write(std::string_view piece) { output_.append(piece); }

    // A field whose value is escaped as the format needs.
    void field(std::size_t column, std::string_view value);
    // A field whose value needs no escaping in any format (ASCII letters and digits).
    void plainField(std::size_t column, std::string_view value);
    // What plainField writes before and after the value, for a caller that puts the value
    // straight into the output.
    std::string plainOpening(std::size_t column) const;
    std::string_view plainClosing() const { return fields_->plainQuote(); }
    // A field holding a whole number, unquoted in JSON.
    void numberField(std::size_t column, std::string_view digits);

    // A field whose value comes in pieces that may split a character anywhere, the first of
    // them head. CSV quotes it whatever it holds, with the ' that field() would give it.
    void openField(std::size_t column, std::string_view head);
    void fieldPiece(std::string_view piece);
    void closeField();

    void endRow() { output_.append(rowEnd_); }

private:
    std::unique_ptr<FormatFields> fields_;
    std::vector<Column> columns_;
    std::vector<std::string> leads_;  // what comes before each field's value
    std::string rowEnd_;
    Output& output_;
};

}  // namespace diradez::cli
