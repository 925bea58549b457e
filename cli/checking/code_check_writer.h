// The verdict lines of check --kind for a code row (business numbers, e-invoice codes,
// certificate numbers): the fields of the layouts' lines, those a code lacks (region, sex,
// positions) without a value, and with --explain which rules a business number passes. A sink
// of a LineReader, like CheckWriter.
#pragma once

#include <array>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "diradez/business_number.h"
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
        // Business numbers, the codes checked by the million, are judged inline.
        const CodeJudgement judgement = business_ ? judgeBusinessNumber(text, *business_) : row_.judge(text);
        const auto fault = static_cast<std::size_t>(judgement.fault);
        allCorrect_ = allCorrect_ && judgement.valid();
        if (!explain_ && (judgement.valid() || judgement.fault == CodeFault::checksum)) {
            // The common cases: a code, or one wrong only by its checksum, whose characters no
            // format escapes, between fixed pieces; a business number is copied in one piece of
            // its fixed size.
            if (text.size() == kBusinessNumberLength) {
                writeShapedRow<kBusinessNumberLength>(text, tails_[fault]);
            } else {
                writeShapedRow<0>(text, tails_[fault]);
            }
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

    // A text of the code's shape (at most kLongestCode characters of its alphabet) between the
    // opening and the tail; Size, when not 0, is the text's size.
    template <std::size_t Size>
    void writeShapedRow(std::string_view text, const FixedPiece<64>& tail) {
        const std::size_t size = Size != 0 ? Size : text.size();
        char* out = output_.room(sizeof opening_.text + kLongestCode + sizeof tail.text);
        std::memcpy(out, opening_.text, sizeof opening_.text);
        std::memcpy(out + opening_.length, text.data(), size);
        std::memcpy(out + opening_.length + size, tail.text, sizeof tail.text);
        output_.commit(opening_.length + size + tail.length);
    }

    Output& output_;
    RowWriter rows_;
    const CodeRow& row_;
    std::optional<BusinessRule> business_;  // the rule, for a business number row
    bool explain_;
    bool allCorrect_ = true;
    FixedPiece<16> opening_;
    std::array<FixedPiece<64>, kCodeFaultCount> tails_;  // without --explain, by fault
    // Worked out once: the fields after the input by fault (the kind, and with --explain the
    // fields a code lacks and the reason), the rules' fields and the seventh-digit case's.
    std::array<std::string, kCodeFaultCount> faultFields_;
    std::array<std::string, 3> rulesFields_;    // current, current and legacy, none
    std::array<std::string, 3> seventhFields_;  // false, true, none
};

}  // namespace diradez::cli
