#include "checking/check_writer.h"

#include "diradez/check.h"
#include "diradez/explanation.h"
#include "diradez/integer_conversion.h"
#include "diradez/region.h"
#include "diradez/utf8.h"

namespace diradez::cli {
namespace {

enum : std::size_t { kInput, kVerdict, kMessage, kRegion, kPositionTwo };

std::vector<Column> columnsOf(bool explain) {
    const auto& names = kDesktopFieldNames;
    std::vector<Column> columns{{names[kInput]}, {names[kVerdict]}, {names[kMessage]}};
    if (explain) columns.insert(columns.end(), {{names[kRegion]}, {names[kPositionTwo]}});
    return columns;
}

}  // namespace

CheckWriter::CheckWriter(Format format, bool explain, Output& output)
    : output_(output),
      rows_(format, columnsOf(explain), output),
      explain_(explain),
      terseText_(format == Format::text && !explain),
      opening_(rows_.plainOpening(kInput)) {
    for (const Outcome outcome : {Outcome::correct, Outcome::wrong, Outcome::conversionFailed}) {
        std::string& field = outcomeFields_[static_cast<std::size_t>(outcome)];
        field = rows_.constantField(kVerdict, outcomeWord(outcome));
        if (outcome == Outcome::conversionFailed || terseText_) continue;
        field += rows_.constantField(kMessage,
                                     verdictMessage(outcome == Outcome::correct ? Verdict::correct : Verdict::wrong));
    }
    for (const Outcome outcome : {Outcome::correct, Outcome::wrong}) {
        tails_[static_cast<std::size_t>(outcome)] =
            FixedPiece<64>(std::string(rows_.plainClosing()) + outcomeFields_[static_cast<std::size_t>(outcome)] +
                           std::string(rows_.rowEnd()));
    }
    if (!explain_) return;
    regionFields_ = rows_.constantFields(kRegion, kRegionCount + 1,
                                         [](std::size_t index) { return regionWord(static_cast<int>(index)); });
    positionTwoFields_ = rows_.constantFields(kPositionTwo, kDesktopPositionTwoCount, [](std::size_t meaning) {
        return explanationWord(static_cast<DesktopPositionTwo>(meaning));
    });
}

void CheckWriter::writeLine(std::string_view text, Outcome outcome) {
    const std::string message =
        outcome == Outcome::conversionFailed ? conversionMessage(restAfterLetter(text)) : std::string();
    rows_.field(kInput, text);
    writeOutcome(outcome, message, explain_ ? explainDesktop(text) : DesktopExplanation{});
}

void CheckWriter::longLineStart(std::string_view head) {
    const std::string_view rest = restAfterLetter(head);
    scanner_ = ConversionScanner{};
    scanner_.feed(rest);
    quotedRest_.assign(cutAtCharacter(rest, kQuotedRestLimit));
    restLength_ = rest.size();
    if (explain_) longLineExplanation_ = explainDesktop(head);
    rows_.openField(kInput, head);
}

void CheckWriter::longLinePart(std::string_view part) {
    scanner_.feed(part);
    restLength_ += part.size();
    rows_.fieldPiece(part);
}

void CheckWriter::longLineEnd() {
    rows_.closeField();
    // Longer than ten characters, the line is never correct.
    if (scanner_.converts()) {
        writeOutcome(Outcome::wrong, {}, longLineExplanation_);
    } else {
        writeOutcome(Outcome::conversionFailed, conversionMessage(quotedRest(quotedRest_, restLength_)),
                     longLineExplanation_);
    }
}

void CheckWriter::writeOutcome(Outcome outcome,
                               std::string_view failureMessage,
                               const DesktopExplanation& explanation) {
    if (outcome != Outcome::correct) allCorrect_ = false;
    rows_.write(outcomeFields_[static_cast<std::size_t>(outcome)]);
    if (outcome == Outcome::conversionFailed) rows_.field(kMessage, failureMessage);
    if (explain_) {
        rows_.write(regionFields_[static_cast<std::size_t>(explanation.region)]);
        rows_.write(positionTwoFields_[static_cast<std::size_t>(explanation.position2)]);
    }
    rows_.endRow();
}

}  // namespace diradez::cli
