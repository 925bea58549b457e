#include "checking/layout_check_writer.h"

#include "diradez/explanation.h"
#include "diradez/region.h"

namespace diradez::cli {
namespace {

enum : std::size_t { kInput, kVerdict, kKind, kRegion, kSex, kReason, kPositionTwo, kPositionThree, kRules, kSeventh };

std::vector<Column> columnsOf(bool explain) {
    const auto& names = kLayoutFieldNames;
    std::vector<Column> columns{{names[kInput]}, {names[kVerdict]}, {names[kKind]}};
    if (explain) {
        columns.insert(columns.end(), {{names[kRegion]},
                                       {names[kSex]},
                                       {names[kReason]},
                                       {names[kPositionTwo]},
                                       {names[kPositionThree]},
                                       {names[kRules]},
                                       {names[kSeventh]}});
    }
    return columns;
}

// The fields of count values of an explanation's enum, each given by its words.
template <typename Value>
std::vector<std::string> wordFields(const RowWriter& rows, std::size_t column, int count) {
    return rows.constantFields(column, static_cast<std::size_t>(count),
                               [](std::size_t value) { return explanationWord(static_cast<Value>(value)); });
}

}  // namespace

LayoutCheckWriter::LayoutCheckWriter(Format format, bool explain, LayoutSet accepted, Output& output)
    : output_(output),
      rows_(format, columnsOf(explain), output),
      explain_(explain),
      terseText_(format == Format::text && !explain),
      checker_(accepted),
      opening_(rows_.plainOpening(kInput)) {
    for (std::size_t layout = 0; layout <= kNoLayout; ++layout) {
        for (const bool valid : {true, false}) {
            const std::size_t index = layout * 2 + (valid ? 0 : 1);
            verdictFields_[index] = rows_.constantField(kVerdict, outcomeWord(valid ? Outcome::correct : Outcome::wrong));
            verdictFields_[index] += layout == kNoLayout
                                         ? rows_.nullField(kKind)
                                         : rows_.constantField(kKind, layoutName(static_cast<Layout>(layout)));
            tails_[index] =
                FixedPiece<64>(std::string(rows_.plainClosing()) + verdictFields_[index] + std::string(rows_.rowEnd()));
        }
    }
    if (!explain_) return;
    regionFields_ = rows_.constantFields(kRegion, kRegionCount + 1,
                                         [](std::size_t index) { return regionWord(static_cast<int>(index)); });
    sexFields_ = wordFields<Sex>(rows_, kSex, kSexCount);
    reasonFields_ = rows_.constantFields(kReason, kLayoutFaultCount,
                                         [](std::size_t fault) { return faultName(static_cast<LayoutFault>(fault)); });
    holderFields_ = wordFields<Holder>(rows_, kPositionTwo, kHolderCount);
    positionThreeFields_ = wordFields<PositionThree>(rows_, kPositionThree, kPositionThreeCount);
    businessFields_ = rows_.nullField(kRules) + rows_.nullField(kSeventh);
}

void LayoutCheckWriter::writeLine(std::string_view text, const LayoutJudgement& judgement) {
    rows_.field(kInput, text);
    writeVerdict(judgement, explain_ ? explainLayout(text) : LayoutExplanation{});
}

void LayoutCheckWriter::longLineStart(std::string_view head) {
    rows_.openField(kInput, head);
}

void LayoutCheckWriter::longLinePart(std::string_view part) {
    rows_.fieldPiece(part);
}

void LayoutCheckWriter::longLineEnd() {
    rows_.closeField();
    allCorrect_ = false;
    // Far longer than ten characters, it has none of a layout's positions.
    writeVerdict({std::nullopt, LayoutFault::length}, LayoutExplanation{});
}

void LayoutCheckWriter::writeVerdict(const LayoutJudgement& judgement, const LayoutExplanation& explanation) {
    rows_.write(verdictFields_[tailIndex(judgement)]);
    if (explain_) {
        rows_.write(regionFields_[static_cast<std::size_t>(explanation.region)]);
        rows_.write(sexFields_[static_cast<std::size_t>(explanation.sex)]);
        rows_.write(reasonFields_[static_cast<std::size_t>(judgement.fault)]);
        rows_.write(holderFields_[static_cast<std::size_t>(explanation.position2)]);
        rows_.write(positionThreeFields_[static_cast<std::size_t>(explanation.position3)]);
        rows_.write(businessFields_);
    }
    rows_.endRow();
}

}  // namespace diradez::cli
