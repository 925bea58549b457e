// Writing text into JSON strings and CSV fields, whole or a piece at a time.
#pragma once

#include <string>
#include <string_view>

#include "output/output.h"

namespace diradez::cli {

// The inside of a JSON string, fed in pieces that may split a character anywhere. Quotes,
// backslashes and control characters are escaped; a byte that is not part of well-formed UTF-8
// becomes \ufffd, so the output is always valid JSON.
class JsonStringEscaper {
public:
    void feed(std::string_view piece, Output& out);
    // Ends the text: an unfinished character left at its end becomes \ufffd.
    void finish(Output& out);

private:
    std::string pending_;  // the start of a character split between pieces, at most three bytes
};

// text as a quoted JSON string.
void appendJsonString(std::string_view text, Output& out);

// text as a CSV field: quoted, with quotes doubled, when it holds a comma, quote, \r or \n.
// A field that a spreadsheet would take for a formula (one starting with =, +, -, @, a tab or
// a \r) is always quoted and gets a ' before it, so that it opens as text.
void appendCsvField(std::string_view text, Output& out);

// Opens a quoted field that begins with head, with the ' that appendCsvField would give it.
void openCsvQuotedField(std::string_view head, Output& out);

// A piece of a field that the caller has opened and will close with a quote.
void appendCsvQuotedPiece(std::string_view piece, Output& out);

}  // namespace diradez::cli
