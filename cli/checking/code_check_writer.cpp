#include "checking/code_check_writer.h"

#include <vector>

#include "diradez/explanation.h"
#include "diradez/judge.h"

namespace diradez::cli {
namespace {

enum : std::size_t { kInput, kVerdict, kKind, kRegion, kSex, kReason, kPositionTwo, kPositionThree, kRules, kSeventh };

std::vector<Column> columnsOf(bool explain) {
    std::vector<Column> columns;
    for (std::size_t i = 0; i < (explain ? kLayoutFieldNames.size() : kUnexplainedFieldCount); ++i)
        columns.push_back({kLayoutFieldNames[i]});
    return columns;
}

std::string_view verdictWord(bool valid) {
    return outcomeWord(valid ? Outcome::correct : Outcome::wrong);
}

}  // namespace

CodeCheckWriter::CodeCheckWriter(Format format, bool explain, const CodeRow& row, Output& output)
    : output_(output),
      rows_(format, columnsOf(explain), output),
      row_(row),
      business_(businessRuleOf(row)),
      explain_(explain),
      opening_(rows_.plainOpening(kInput)) {
    for (std::size_t fault = 0; fault < kCodeFaultCount; ++fault) {
        const CodeJudgement judgement{static_cast<CodeFault>(fault), {}, {}};
        const std::string_view kind = Judge::codeKindWord(row, judgement);
        std::string& fields = faultFields_[fault];
        fields = rows_.constantField(kVerdict, verdictWord(judgement.valid()));
        fields += kind.empty() ? rows_.nullField(kKind) : rows_.constantField(kKind, kind);
        if (!explain) continue;
        fields += rows_.nullField(kRegion) + rows_.nullField(kSex);
        const std::string_view reason = codeFaultName(judgement.fault);
        fields += reason.empty() ? rows_.nullField(kReason) : rows_.constantField(kReason, reason);
        fields += rows_.nullField(kPositionTwo) + rows_.nullField(kPositionThree);
    }
    if (!explain) {
        for (std::size_t fault = 0; fault < kCodeFaultCount; ++fault) {
            tails_[fault] =
                FixedPiece<64>(std::string(rows_.plainClosing()) + faultFields_[fault] + std::string(rows_.rowEnd()));
        }
        return;
    }
    rulesFields_ = {rows_.constantField(kRules, businessRulesName(BusinessRules::current)),
                    rows_.constantField(kRules, businessRulesName(BusinessRules::currentAndLegacy)),
                    rows_.nullField(kRules)};
    // true and false are JSON's own words, unquoted; CSV and text write them as they are.
    seventhFields_ = {rows_.bareField(kSeventh, "false"), rows_.bareField(kSeventh, "true"), rows_.nullField(kSeventh)};
}

void CodeCheckWriter::longLineEnd() {
    rows_.closeField();
    allCorrect_ = false;
    // Far longer than any code.
    writeVerdict({CodeFault::length, {}, {}});
}

void CodeCheckWriter::writeVerdict(const CodeJudgement& judgement) {
    rows_.write(faultFields_[static_cast<std::size_t>(judgement.fault)]);
    if (explain_) {
        rows_.write(rulesFields_[judgement.rules ? static_cast<std::size_t>(*judgement.rules) : 2]);
        rows_.write(seventhFields_[judgement.seventhDigitCase ? (*judgement.seventhDigitCase ? 1 : 0) : 2]);
    }
    rows_.endRow();
}

}  // namespace diradez::cli
