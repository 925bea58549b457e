#include "checking/layout_check_writer.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "diradez/region.h"

namespace diradez::cli {
namespace {

enum : std::size_t { kInput, kVerdict, kKind, kRegion, kSex, kReason, kPositionTwo, kPositionThree };

std::vector<Column> columnsOf(bool explain) {
    std::vector<Column> columns{{"input"}, {"verdict"}, {"kind"}};
    if (explain) {
        columns.insert(columns.end(), {{"region", "no region"}, {"sex"}, {"reason"}, {"position2"}, {"position3"}});
    }
    return columns;
}

// What position 2 tells of the holder, by group (see the check command's help for sources).
constexpr std::string_view kGroupTexts[] = {
    "",
    "national identification number",
    "resident certificate, format in use since 2021",
    "Taiwan Area resident certificate: national without household registration, or resident "
    "of mainland China, Hong Kong or Macau",
    "alien resident certificate: foreign national",
};

constexpr std::string_view kPositionThreeTexts[] = {"", "identity category code", "first serial digit"};

constexpr std::string_view kSexWords[] = {"", "male", "female"};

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
            verdictFields_[index] = rows_.constantField(kVerdict, valid ? "correct" : "wrong");
            verdictFields_[index] += layout == kNoLayout
                                         ? rows_.nullField(kKind)
                                         : rows_.constantField(kKind, layoutName(static_cast<Layout>(layout)));
            tails_[index] =
                FixedPiece<64>(std::string(rows_.plainClosing()) + verdictFields_[index] + std::string(rows_.rowEnd()));
        }
    }
    if (!explain_) return;
    regionFields_ = rows_.constantFields(kRegion, kRegionCount + 1, [](std::size_t index) {
        const std::optional<Region> region = regionAt(static_cast<int>(index));
        return region ? region->listText : std::string_view();
    });
    sexFields_ = rows_.constantFields(kSex, std::size(kSexWords), [](std::size_t sex) { return kSexWords[sex]; });
    reasonFields_ = rows_.constantFields(kReason, static_cast<std::size_t>(LayoutFault::checkDigit) + 1,
                                         [](std::size_t fault) { return faultName(static_cast<LayoutFault>(fault)); });
    groupFields_ = rows_.constantFields(kPositionTwo, std::size(kGroupTexts),
                                        [](std::size_t group) { return kGroupTexts[group]; });
    positionThreeFields_ = rows_.constantFields(kPositionThree, std::size(kPositionThreeTexts),
                                                [](std::size_t meaning) { return kPositionThreeTexts[meaning]; });
}

void LayoutCheckWriter::writeLine(std::string_view text, const LayoutJudgement& judgement) {
    rows_.field(kInput, text);
    writeVerdict(judgement, explain_ ? explain(text) : Explanation{});
}

void LayoutCheckWriter::longLineStart(std::string_view head) {
    if (explain_) longLineExplanation_ = explain(head);
    rows_.openField(kInput, head);
}

void LayoutCheckWriter::longLinePart(std::string_view part) {
    rows_.fieldPiece(part);
}

void LayoutCheckWriter::longLineEnd() {
    rows_.closeField();
    allCorrect_ = false;
    writeVerdict({std::nullopt, LayoutFault::length}, longLineExplanation_);
}

LayoutCheckWriter::Explanation LayoutCheckWriter::explain(std::string_view text) {
    Explanation explanation;
    if (text.empty()) return explanation;
    explanation.region = static_cast<std::size_t>(regionIndexOf(text[0]).value_or(kRegionCount));
    if (text.size() < 2) return explanation;
    const std::optional<SecondCharacterMeaning> meaning = secondCharacterMeaning(text[1]);
    if (!meaning) return explanation;
    explanation.sex = meaning->sex;
    switch (meaning->layout) {
        case Layout::national:
            explanation.group = Group::national;
            break;
        case Layout::residentNew:
            explanation.group = Group::residentNew;
            break;
        case Layout::residentOld:
            explanation.group = meaning->variant == 0 ? Group::taiwanArea : Group::alien;
            break;
    }
    if (text.size() >= 3)
        explanation.position3 =
            meaning->layout == Layout::residentOld ? PositionThree::serial : PositionThree::identityCategory;
    return explanation;
}

void LayoutCheckWriter::writeVerdict(const LayoutJudgement& judgement, const Explanation& explanation) {
    rows_.write(verdictFields_[tailIndex(judgement)]);
    if (explain_) {
        rows_.write(regionFields_[explanation.region]);
        rows_.write(sexFields_[static_cast<std::size_t>(explanation.sex)]);
        rows_.write(reasonFields_[static_cast<std::size_t>(judgement.fault)]);
        rows_.write(groupFields_[static_cast<std::size_t>(explanation.group)]);
        rows_.write(positionThreeFields_[static_cast<std::size_t>(explanation.position3)]);
    }
    rows_.endRow();
}

}  // namespace diradez::cli
