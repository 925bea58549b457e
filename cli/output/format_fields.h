// How each output format writes a field: what comes before it, a value escaped as the format
// needs, a missing value, a value in pieces, a row's end. One class per format, chosen once
// when a row writer is made.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "output/format.h"
#include "output/output.h"

namespace diradez::cli {

struct Column {
    std::string_view name;
};

class FormatFields {
public:
    virtual ~FormatFields() = default;

    static std::unique_ptr<FormatFields> of(Format format);

    // Whether a header of the column names comes before the rows.
    virtual bool hasHeader() const = 0;
    // What comes before the column's value: a separator, or in JSON also its name.
    virtual std::string lead(const Column& column, bool first) const = 0;
    // A missing value: none in text, where every field says so alike.
    virtual std::string_view nullValue() const = 0;
    // Around a value that needs no escaping in any format.
    virtual std::string_view plainQuote() const = 0;
    virtual std::string_view rowEnd() const = 0;

    // The value escaped as the format needs.
    virtual void appendValue(std::string_view value, Output& out) const = 0;

    // A value in pieces that may split a character anywhere, the first of them head.
    virtual void openField(std::string_view head, Output& out) = 0;
    virtual void fieldPiece(std::string_view piece, Output& out) = 0;
    virtual void closeField(Output& out) = 0;
};

}  // namespace diradez::cli
