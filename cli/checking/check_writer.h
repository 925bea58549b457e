// The verdict lines of the check command: one line per checked text, in order, in the chosen
// format. It is the sink of a LineReader, and takes command-line texts through line() as well.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "diradez/bulk_check.h"
#include "diradez/conversion_scanner.h"
#include "diradez/explanation.h"
#include "diradez/region.h"
#include "output/fixed_piece.h"
#include "output/format.h"
#include "output/output.h"
#include "output/row_writer.h"

namespace diradez::cli {

class CheckWriter {
public:
    CheckWriter(Format format, bool explain, Output& output);

    // The CSV header; nothing in the other formats.
    void writeHeader() { rows_.writeHeader(); }

    void line(std::string_view text) {
        const Outcome outcome = checker_.check(text);
        if (outcome != Outcome::conversionFailed && text.size() == 10) {
            // The common case, inline and with copies of fixed sizes: a number and its verdict.
            const FixedPiece<64>& tail = tails_[static_cast<std::size_t>(outcome)];
            if (terseText_) {
                writeTenByteRow<16>(output_, text.data(), tail);
                allCorrect_ = allCorrect_ && outcome == Outcome::correct;
                return;
            }
            // A correct number is a letter and nine digits; a wrong text of ten bytes may hold
            // anything that CSV or JSON would escape.
            if (!explain_ && (outcome == Outcome::correct || isLettersAndDigits(text.data()))) {
                writeTenByteRow(output_, opening_, text.data(), tail);
                allCorrect_ = allCorrect_ && outcome == Outcome::correct;
                return;
            }
        }
        writeLine(text, outcome);
    }

    void longLineStart(std::string_view head);
    void longLinePart(std::string_view part);
    void longLineEnd();

    // Whether every text so far was correct.
    bool allCorrect() const { return allCorrect_; }

private:
    void writeLine(std::string_view text, Outcome outcome);
    // failureMessage is the conversion message, used when the outcome is conversionFailed.
    void writeOutcome(Outcome outcome, std::string_view failureMessage, const DesktopExplanation& explanation);

    Output& output_;
    RowWriter rows_;
    bool explain_;
    bool terseText_;  // text form without --explain: a verdict without its message
    BulkChecker checker_;
    bool allCorrect_ = true;

    // Worked out once: the verdict (with its message where the form shows it) of each outcome,
    // and the explanation's fields.
    std::array<std::string, 3> outcomeFields_;
    // Without --explain: what comes before a number of ten bytes and, by outcome, what follows it.
    FixedPiece<16> opening_;
    std::array<FixedPiece<64>, 2> tails_;
    std::vector<std::string> regionFields_;  // by list index, then kRegionCount for none
    std::vector<std::string> positionTwoFields_;

    // The long line being read.
    ConversionScanner scanner_;
    std::string quotedRest_;  // the rest's first kQuotedRestLimit bytes at most
    std::uint64_t restLength_ = 0;
    DesktopExplanation longLineExplanation_;
};

}  // namespace diradez::cli
