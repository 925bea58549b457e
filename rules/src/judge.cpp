#include "diradez/judge.h"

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

}  // namespace

Judge::Judge(const CheckKind& kind) : layouts_(kind.rows ? &layoutChecker(*kind.rows) : nullptr) {}

bool Judge::valid(std::string_view text) const {
    if (layouts_ == nullptr) return desktopChecker().check(text) == Outcome::correct;
    return layouts_->judge(text).valid();
}

CheckAnswer Judge::answer(std::string_view text, bool explain) const {
    CheckAnswer answer;
    auto set = [&answer](CheckField field, std::string_view words) {
        answer.words_[static_cast<std::size_t>(field)] = words;
    };
    set(CheckField::input, text);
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
