#include "diradez/judge.h"

#include <algorithm>
#include <vector>

#include "diradez/bulk_check.h"
#include "diradez/check.h"
#include "diradez/explanation.h"
#include "diradez/integer_conversion.h"

namespace diradez {
namespace {

const BulkChecker& desktopChecker() {
    static const BulkChecker checker;
    return checker;
}

std::vector<std::string_view> makeReasonNames() {
    std::vector<std::string_view> names;
    for (int fault = 1; fault < kLayoutFaultCount; ++fault)
        names.push_back(faultName(static_cast<LayoutFault>(fault)));
    for (std::size_t fault = 1; fault < kCodeFaultCount; ++fault) {
        const std::string_view name = codeFaultName(static_cast<CodeFault>(fault));
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

}  // namespace

std::span<const std::string_view> reasonNames() {
    static const std::vector<std::string_view> names = makeReasonNames();
    return names;
}

Judge::Judge(const CheckKind& kind)
    : layouts_(kind.rows ? &layoutChecker(*kind.rows) : nullptr),
      code_(kind.code ? &codeRows()[static_cast<std::size_t>(*kind.code)] : nullptr) {}

bool Judge::desktopValid(std::string_view text) {
    return desktopChecker().check(text) == Outcome::correct;
}

std::string_view Judge::codeKindWord(const CodeRow& row, const CodeJudgement& judgement) {
    return judgement.fault == CodeFault::none || judgement.fault == CodeFault::checksum ? row.name
                                                                                          : std::string_view{};
}

std::string_view Judge::seventhDigitCaseWord(const CodeJudgement& judgement) {
    if (!judgement.seventhDigitCase) return {};
    return *judgement.seventhDigitCase ? "true" : "false";
}

CheckAnswer Judge::answer(std::string_view text, bool explain) const {
    CheckAnswer answer;
    auto set = [&answer](CheckField field, std::string_view words) {
        answer.words_[static_cast<std::size_t>(field)] = words;
    };
    set(CheckField::input, text);
    if (code_ != nullptr) {
        const CodeJudgement judgement = code_->judge(text);
        answer.valid_ = judgement.valid();
        set(CheckField::verdict, outcomeWord(answer.valid_ ? Outcome::correct : Outcome::wrong));
        set(CheckField::kind, codeKindWord(*code_, judgement));
        if (!explain) return answer;
        set(CheckField::reason, codeFaultName(judgement.fault));
        if (judgement.rules) set(CheckField::rules, businessRulesName(*judgement.rules));
        set(CheckField::seventhDigitCase, seventhDigitCaseWord(judgement));
        return answer;
    }
    if (layouts_ == nullptr) {
        const Outcome outcome = desktopChecker().check(text);
        answer.valid_ = outcome == Outcome::correct;
        set(CheckField::verdict, outcomeWord(outcome));
        if (outcome == Outcome::conversionFailed) {
            // A rest too long to quote whole is cut as the command line cuts a line read in pieces.
            const std::string_view rest = restAfterLetter(text);
            answer.conversionMessage_ = conversionMessage(quotedRest(rest, rest.size()));
        } else {
            set(CheckField::message, verdictMessage(answer.valid_ ? Verdict::correct : Verdict::wrong));
        }
        if (!explain) return answer;
        const DesktopExplanation explanation = explainDesktop(text);
        set(CheckField::region, regionWord(explanation.region));
        set(CheckField::position2, explanationWord(explanation.position2));
        return answer;
    }
    const LayoutJudgement judgement = layouts_->judge(text);
    answer.valid_ = judgement.valid();
    set(CheckField::verdict, outcomeWord(answer.valid_ ? Outcome::correct : Outcome::wrong));
    if (judgement.layout) set(CheckField::kind, layoutName(*judgement.layout));
    if (!explain) return answer;
    const LayoutExplanation explanation = explainLayout(text);
    set(CheckField::region, regionWord(explanation.region));
    set(CheckField::sex, explanationWord(explanation.sex));
    set(CheckField::reason, faultName(judgement.fault));
    set(CheckField::position2, explanationWord(explanation.position2));
    set(CheckField::position3, explanationWord(explanation.position3));
    return answer;
}

}  // namespace diradez
