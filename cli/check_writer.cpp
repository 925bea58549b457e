#include "check_writer.h"

#include "diradez/check.h"
#include "diradez/integer_conversion.h"
#include "diradez/region.h"

namespace diradez::cli {
namespace {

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

std::string_view positionTwoMeaning(std::string_view rest) {
    if (rest.empty()) return "missing";
    switch (rest.front()) {
        case '1':
            return "male";
        case '2':
            return "female";
        case '8':
        case '9':
            return "resident certificate";
        default:
            break;
    }
    return rest.front() >= '0' && rest.front() <= '9' ? "unassigned" : "not a digit";
}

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
    : format_(format), explain_(explain), output_(output) {}

void CheckWriter::writeHeader() {
    if (format_ != Format::csv) return;
    output_.append(explain_ ? "input,verdict,message,region,position2\n" : "input,verdict,message\n");
}

void CheckWriter::writeLine(std::string_view text, Outcome outcome) {
    const std::string message =
        outcome == Outcome::conversionFailed ? conversionMessage(restAfterLetter(text)) : std::string();
    openInput();
    switch (format_) {
        case Format::text:
            output_.append(text);
            break;
        case Format::csv:
            appendCsvField(text, output_);
            break;
        case Format::json:
            escaper_.feed(text, output_);
            escaper_.finish(output_);
            break;
    }
    closeInput();
    writeOutcome(outcome, message, explain(text));
}

void CheckWriter::longLineStart(std::string_view head) {
    const std::string_view rest = restAfterLetter(head);
    scanner_ = ConversionScanner{};
    scanner_.feed(rest);
    quotedRest_.assign(cutAtCharacter(rest, kQuotedRestLimit));
    restLength_ = rest.size();
    longLineExplanation_ = explain(head);
    openInput();
    if (format_ == Format::csv) openCsvQuotedField(head, output_);
    echoInputPiece(head);
}

void CheckWriter::longLinePart(std::string_view part) {
    scanner_.feed(part);
    restLength_ += part.size();
    echoInputPiece(part);
}

void CheckWriter::longLineEnd() {
    switch (format_) {
        case Format::text:
            break;
        case Format::csv:
            output_.append('"');
            break;
        case Format::json:
            escaper_.finish(output_);
            break;
    }
    closeInput();
    // Longer than ten characters, the line is never correct.
    if (scanner_.converts()) {
        writeOutcome(Outcome::wrong, {}, longLineExplanation_);
    } else {
        if (restLength_ > quotedRest_.size()) quotedRest_ += "...";
        writeOutcome(Outcome::conversionFailed, conversionMessage(quotedRest_), longLineExplanation_);
    }
}

void CheckWriter::openInput() {
    if (format_ == Format::json) output_.append("{\"input\":\"");
}

void CheckWriter::echoInputPiece(std::string_view piece) {
    switch (format_) {
        case Format::text:
            output_.append(piece);
            break;
        case Format::csv:
            appendCsvQuotedPiece(piece, output_);
            break;
        case Format::json:
            escaper_.feed(piece, output_);
            break;
    }
}

void CheckWriter::closeInput() {
    if (format_ == Format::json) output_.append('"');
}

CheckWriter::Explanation CheckWriter::explain(std::string_view text) {
    Explanation explanation;
    if (!text.empty()) {
        const char letter =
            text.front() >= 'a' && text.front() <= 'z' ? static_cast<char>(text.front() - 'a' + 'A') : text.front();
        if (regionCodeOf(std::string_view(&letter, 1))) {
            explanation.region = regionTable()[static_cast<std::size_t>(letter - 'A')].listText;
        }
    }
    explanation.position2 = positionTwoMeaning(restAfterLetter(text));
    return explanation;
}

void CheckWriter::writeOutcome(Outcome outcome, std::string_view failureMessage, const Explanation& explanation) {
    if (outcome != Outcome::correct) allCorrect_ = false;
    const std::string_view word = outcomeWord(outcome);
    std::string_view message = failureMessage;
    if (outcome == Outcome::correct) message = verdictMessage(Verdict::correct);
    if (outcome == Outcome::wrong) message = verdictMessage(Verdict::wrong);
    switch (format_) {
        case Format::text:
            output_.append('\t');
            output_.append(word);
            if (outcome == Outcome::conversionFailed || explain_) {
                output_.append('\t');
                output_.append(message);
            }
            if (explain_) {
                output_.append('\t');
                output_.append(explanation.region.empty() ? "no region" : explanation.region);
                output_.append('\t');
                output_.append(explanation.position2);
            }
            break;
        case Format::csv:
            output_.append(',');
            output_.append(word);
            output_.append(',');
            appendCsvField(message, output_);
            if (explain_) {
                output_.append(',');
                output_.append(explanation.region);
                output_.append(',');
                output_.append(explanation.position2);
            }
            break;
        case Format::json:
            output_.append(",\"verdict\":\"");
            output_.append(word);
            output_.append("\",\"message\":");
            appendJsonString(message, output_);
            if (explain_) {
                output_.append(",\"region\":");
                if (explanation.region.empty()) {
                    output_.append("null");
                } else {
                    appendJsonString(explanation.region, output_);
                }
                output_.append(",\"position2\":\"");
                output_.append(explanation.position2);
                output_.append('"');
            }
            output_.append('}');
            break;
    }
    output_.append('\n');
}

}  // namespace diradez::cli
