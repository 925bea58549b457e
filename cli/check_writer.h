// The verdict lines of the check command: one line per checked text, in order, in the chosen
// format. It is the sink of a LineReader, and takes command-line texts through line() as well.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "diradez/bulk_check.h"
#include "diradez/conversion_scanner.h"
#include "format.h"
#include "output.h"
#include "text_escape.h"

namespace diradez::cli {

class CheckWriter {
public:
    // Longest rest that a conversion message quotes in full. Only a line the reader passes in
    // pieces can have a longer one: its message quotes this much (ending on a whole
    // character) and "..." marks the cut.
    static constexpr std::size_t kQuotedRestLimit = std::size_t{64} << 10;

    CheckWriter(Format format, bool explain, Output& output);

    // The CSV header; nothing in the other formats.
    void writeHeader();

    void line(std::string_view text) {
        const Outcome outcome = checker_.check(text);
        if (outcome == Outcome::conversionFailed || format_ != Format::text || explain_ || text.size() != 10) {
            writeLine(text, outcome);
            return;
        }
        // The common case, inline and with copies of fixed sizes: a number and its verdict.
        const Tail& tail = kTails[static_cast<std::size_t>(outcome)];
        char* out = output_.room(10 + sizeof tail.text);
        std::memcpy(out, text.data(), 10);
        std::memcpy(out + 10, tail.text, sizeof tail.text);
        output_.commit(10 + tail.length);
        allCorrect_ = allCorrect_ && outcome == Outcome::correct;
    }

    void longLineStart(std::string_view head);
    void longLinePart(std::string_view part);
    void longLineEnd();

    // Whether every text so far was correct.
    bool allCorrect() const { return allCorrect_; }

private:
    // What follows a number and its verdict in text form, padded to a size copied in one go.
    struct Tail {
        char text[16];
        std::size_t length;
    };
    static constexpr Tail kTails[] = {{"\tcorrect\n", 9}, {"\twrong\n", 7}};

    struct Explanation {
        std::string_view region;     // the region's list text; empty when there is none
        std::string_view position2;  // what the character after the letter means
    };

    void writeLine(std::string_view text, Outcome outcome);
    void openInput();
    void echoInputPiece(std::string_view piece);
    void closeInput();
    // failureMessage is the conversion message, used when the outcome is conversionFailed.
    void writeOutcome(Outcome outcome, std::string_view failureMessage, const Explanation& explanation);
    static Explanation explain(std::string_view text);

    Format format_;
    bool explain_;
    Output& output_;
    BulkChecker checker_;
    bool allCorrect_ = true;

    // The long line being read.
    ConversionScanner scanner_;
    JsonStringEscaper escaper_;
    std::string quotedRest_;  // the rest's first kQuotedRestLimit bytes at most
    std::uint64_t restLength_ = 0;
    Explanation longLineExplanation_;
};

}  // namespace diradez::cli
