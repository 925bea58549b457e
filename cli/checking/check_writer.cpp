#include "checking/check_writer.h"

#include <iterator>
#include <optional>

#include "diradez/check.h"
#include "diradez/integer_conversion.h"
#include "diradez/region.h"

namespace diradez::cli {
namespace {

enum : std::size_t { kInput, kVerdict, kMessage, kRegion, kPositionTwo };

std::string_view outcomeWord(Outcome outcome) {
    switch (outcome) {
        case Outcome::correct:
            return "correct";
        case Outcome::wrong:
            return "wrong";
        case Outcome::conversionFailed:
            break;
    }
    return "error";
}

std::vector<Column> columnsOf(bool explain) {
    std::vector<Column> columns{{"input"}, {"verdict"}, {"message"}};
    if (explain) columns.insert(columns.end(), {{"region", "no region"}, {"position2"}});
    return columns;
}

constexpr std::string_view kPositionTwoWords[] = {
    "missing", "male", "female", "resident certificate", "unassigned", "not a digit",
};

// At most `limit` bytes from the front of text, not ending inside a UTF-8 character.
std::string_view cutAtCharacter(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t cut = limit;
    while (cut > 0 && limit - cut < 3 && (static_cast<unsigned char>(text[cut]) & 0xC0u) == 0x80u)
        --cut;
    return text.substr(0, cut);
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
    regionFields_ = rows_.constantFields(kRegion, kRegionCount + 1, [](std::size_t index) {
        const std::optional<Region> region = regionAt(static_cast<int>(index));
        return region ? region->listText : std::string_view();
    });
    positionTwoFields_ = rows_.constantFields(kPositionTwo, std::size(kPositionTwoWords),
                                              [](std::size_t meaning) { return kPositionTwoWords[meaning]; });
}

void CheckWriter::writeLine(std::string_view text, Outcome outcome) {
    const std::string message =
        outcome == Outcome::conversionFailed ? conversionMessage(restAfterLetter(text)) : std::string();
    rows_.field(kInput, text);
    writeOutcome(outcome, message, explain_ ? explain(text) : Explanation{});
}

void CheckWriter::longLineStart(std::string_view head) {
    const std::string_view rest = restAfterLetter(head);
    scanner_ = ConversionScanner{};
    scanner_.feed(rest);
    quotedRest_.assign(cutAtCharacter(rest, kQuotedRestLimit));
    restLength_ = rest.size();
    if (explain_) longLineExplanation_ = explain(head);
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
        if (restLength_ > quotedRest_.size()) quotedRest_ += "...";
        writeOutcome(Outcome::conversionFailed, conversionMessage(quotedRest_), longLineExplanation_);
    }
}

CheckWriter::Explanation CheckWriter::explain(std::string_view text) {
    Explanation explanation;
    if (!text.empty()) explanation.region = regionIndexOf(text.front()).value_or(kRegionCount);
    const std::string_view rest = restAfterLetter(text);
    if (rest.empty()) return explanation;
    switch (rest.front()) {
        case '1':
            explanation.position2 = PositionTwo::male;
            break;
        case '2':
            explanation.position2 = PositionTwo::female;
            break;
        case '8':
        case '9':
            explanation.position2 = PositionTwo::residentCertificate;
            break;
        default:
            explanation.position2 =
                rest.front() >= '0' && rest.front() <= '9' ? PositionTwo::unassigned : PositionTwo::notADigit;
            break;
    }
    return explanation;
}

void CheckWriter::writeOutcome(Outcome outcome, std::string_view failureMessage, const Explanation& explanation) {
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
