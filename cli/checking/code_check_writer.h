// The verdict lines of check --kind for a code row (business numbers, e-invoice codes,
// certificate numbers): the fields of the layouts' lines, those a code lacks (region, sex,
// positions) without a value, and with --explain which rules a business number passes. A sink
// of a LineReader, like CheckWriter.
#pragma once

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "diradez/identifier_table.h"
#include "output/fixed_piece.h"
#include "output/format.h"
#include "output/output.h"
#include "output/row_writer.h"

namespace diradez::cli {

class CodeCheckWriter {
public:
    CodeCheckWriter(Format format, bool explain, const CodeRow& row, Output& output);

    // The CSV header; nothing in the other formats.
    void writeHeader() { rows_.writeHeader(); }

    void line(std::string_view text) {
        const CodeJudgement judgement = row_.judge(text);
        if (judgement.valid() && !explain_ && text.size() <= kLongestCode) {
            // The common case: a code, whose characters no format escapes, between fixed pieces.
            char* out = output_.room(sizeof opening_.text + kLongestCode + sizeof validTail_.text);
            std::memcpy(out, opening_.text, sizeof opening_.text);
            std::memcpy(out + opening_.length, text.data(), text.size());
            std::memcpy(out + opening_.length + text.size(), validTail_.text, sizeof validTail_.text);
            output_.commit(opening_.length + text.size() + validTail_.length);
            return;
        }
        rows_.field(kInputColumn, text);
        writeVerdict(judgement);
    }

    void longLineStart(std::string_view head) { rows_.openField(kInputColumn, head); }
    void longLinePart(std::string_view part) { rows_.fieldPiece(part); }
    void longLineEnd();

    // Whether every text so far was valid.
    bool allCorrect() const { return allCorrect_; }

private:
    static constexpr std::size_t kInputColumn = 0;

    void writeVerdict(const CodeJudgement& judgement);

    Output& output_;
    RowWriter rows_;
    const CodeRow& row_;
    bool explain_;
    bool allCorrect_ = true;
    FixedPiece<16> opening_;
    FixedPiece<64> validTail_;
    // Worked out once: the fields after the input by fault (the kind, and with --explain the
    // fields a code lacks and the reason), the rules' fields and the seventh-digit case's.
    std::array<std::string, kCodeFaultCount> faultFields_;
    std::array<std::string, 3> rulesFields_;    // current, current and legacy, none
    std::array<std::string, 3> seventhFields_;  // false, true, none
};

}  // namespace diradez::cli
