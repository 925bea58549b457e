// The verdict lines of check --kind: each text judged against the identity number layouts
// asked for, one line per text in the chosen format, with the layout the text has. A sink of
// a LineReader, like CheckWriter.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "diradez/explanation.h"
#include "diradez/layout_check.h"
#include "output/fixed_piece.h"
#include "output/format.h"
#include "output/output.h"
#include "output/row_writer.h"

namespace diradez::cli {

class LayoutCheckWriter {
public:
    LayoutCheckWriter(Format format, bool explain, LayoutSet accepted, Output& output);

    // The CSV header; nothing in the other formats.
    void writeHeader() { rows_.writeHeader(); }

    void line(std::string_view text) {
        const LayoutJudgement judgement = checker_.judge(text);
        allCorrect_ = allCorrect_ && judgement.valid();
        if (text.size() == 10) {
            // The common case, inline and with copies of fixed sizes: a number, its verdict and
            // layout.
            const FixedPiece<64>& tail = tails_[tailIndex(judgement)];
            if (terseText_) {
                writeTenByteRow<32>(output_, text.data(), tail);
                return;
            }
            // A text with a layout is letters and digits; one without may hold anything that CSV
            // or JSON would escape.
            if (!explain_ && (judgement.layout || isLettersAndDigits(text.data()))) {
                writeTenByteRow(output_, opening_, text.data(), tail);
                return;
            }
        }
        writeLine(text, judgement);
    }

    void longLineStart(std::string_view head);
    void longLinePart(std::string_view part);
    void longLineEnd();

    // Whether every text so far was valid.
    bool allCorrect() const { return allCorrect_; }

private:
    static constexpr std::size_t kNoLayout = kLayoutCount;

    static std::size_t layoutIndex(const LayoutJudgement& judgement) {
        return judgement.layout ? static_cast<std::size_t>(*judgement.layout) : kNoLayout;
    }
    static std::size_t tailIndex(const LayoutJudgement& judgement) {
        return layoutIndex(judgement) * 2 + (judgement.valid() ? 0 : 1);
    }

    void writeLine(std::string_view text, const LayoutJudgement& judgement);
    void writeVerdict(const LayoutJudgement& judgement, const LayoutExplanation& explanation);

    Output& output_;
    RowWriter rows_;
    bool explain_;
    bool terseText_;  // text form without --explain
    LayoutChecker checker_;
    bool allCorrect_ = true;

    // Worked out once: the verdict and kind fields of each judgement (by tailIndex), and the
    // explanation's fields.
    std::array<std::string, (kLayoutCount + 1) * 2> verdictFields_;
    // Without --explain: what comes before a number of ten bytes and, by tailIndex, what follows it.
    FixedPiece<16> opening_;
    std::array<FixedPiece<64>, (kLayoutCount + 1) * 2> tails_;
    std::vector<std::string> regionFields_;  // by list index, then kRegionCount for none
    std::vector<std::string> sexFields_;
    std::vector<std::string> reasonFields_;
    std::vector<std::string> holderFields_;
    std::vector<std::string> positionThreeFields_;
    std::string businessFields_;  // what persons' numbers have not: rules, seventh_digit_case
};

}  // namespace diradez::cli
