#include "diradez/explanation.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "diradez/check.h"
#include "diradez/choice.h"
#include "ten_characters.h"

namespace diradez {
namespace {

// The words of every value, by the value's number; the layouts' holders are the identifier
// table's.
constexpr std::array<std::string_view, kDesktopPositionTwoCount> kDesktopPositionTwoWords{
    "missing", "male", "female", "resident certificate", "unassigned", "not a digit",
};
constexpr std::array<std::string_view, kPositionThreeCount> kPositionThreeWords{
    "",
    "identity category code",
    "first serial digit",
    "foreign or stateless person",
    "national without household registration",
    "Hong Kong or Macao resident",
    "mainland China resident",
};
// Each holder's row and which of the row's pairs of position 2 characters it stands for; row
// kLayoutCount for Holder::none.
struct HolderOrigin {
    int row = kLayoutCount;
    int variant = 0;
};
constexpr std::array<HolderOrigin, kHolderCount> kHolderOrigins = [] {
    std::array<HolderOrigin, kHolderCount> origins{};
    std::size_t holder = 1;
    for (int row = 0; row < kLayoutCount; ++row) {
        for (int variant = 0; variant < variantCount(static_cast<Layout>(row)); ++variant)
            origins[holder++] = {row, variant};
    }
    return origins;
}();
constexpr std::array<std::string_view, kSexCount> kSexNames{"", kSexWords[0].name, kSexWords[1].name};
constexpr std::array<std::string_view, 3> kOutcomeWords{"correct", "wrong", "error"};

// The words of value in words; what names the value's type in the refusal.
template <typename Value, std::size_t N>
std::string_view wordOf(const std::array<std::string_view, N>& words, Value value, const char* what) {
    const auto index = static_cast<std::size_t>(value);
    if (index >= N) throw std::invalid_argument(std::string(what) + " " + std::to_string(index) + " is out of range");
    return words[index];
}

DesktopPositionTwo desktopPositionTwoOf(char c) {
    switch (c) {
        case '1':
            return DesktopPositionTwo::male;
        case '2':
            return DesktopPositionTwo::female;
        case '8':
        case '9':
            return DesktopPositionTwo::residentCertificate;
        default:
            break;
    }
    return c >= '0' && c <= '9' ? DesktopPositionTwo::unassigned : DesktopPositionTwo::notADigit;
}

Holder holderOf(const SecondCharacterMeaning& meaning) {
    int holder = 1;
    for (int row = 0; row < static_cast<int>(meaning.layout); ++row)
        holder += variantCount(static_cast<Layout>(row));
    return static_cast<Holder>(holder + meaning.variant);
}

// What position 3 holds in a row's number: by its digit; a character that is no digit means
// something only in a row where every digit means the same.
PositionThree positionThreeOf(const PositionThreeByDigit& meanings, char c) {
    if (c >= '0' && c <= '9') return meanings[static_cast<std::size_t>(c - '0')];
    const bool same = std::all_of(meanings.begin(), meanings.end(), [&](PositionThree m) { return m == meanings[0]; });
    return same ? meanings[0] : PositionThree::none;
}

int regionOf(char letter) {
    return regionIndexOf(letter).value_or(kRegionCount);
}

}  // namespace

DesktopExplanation explainDesktop(std::string_view text) {
    DesktopExplanation explanation;
    if (text.empty()) return explanation;
    explanation.region = regionOf(text.front());
    const std::string_view rest = restAfterLetter(text);
    if (!rest.empty()) explanation.position2 = desktopPositionTwoOf(rest.front());
    return explanation;
}

LayoutExplanation explainLayout(std::string_view text) {
    // Only a text of ten characters has a layout's positions.
    const std::optional<std::array<char, 10>> characters = tenCharacters(text);
    if (!characters) return {};
    LayoutExplanation explanation;
    explanation.region = regionOf((*characters)[0]);
    const std::optional<SecondCharacterMeaning> meaning = secondCharacterMeaning((*characters)[1]);
    if (!meaning) return explanation;
    explanation.sex = static_cast<Sex>(meaning->sex);
    explanation.position2 = holderOf(*meaning);
    explanation.position3 =
        positionThreeOf(kIdentifierRows[static_cast<std::size_t>(meaning->layout)].position3, (*characters)[2]);
    return explanation;
}

std::string_view explanationWord(DesktopPositionTwo meaning) {
    return wordOf(kDesktopPositionTwoWords, meaning, "position 2 meaning");
}

std::string_view explanationWord(Sex sex) {
    return wordOf(kSexNames, sex, "sex");
}

std::string_view explanationWord(Holder holder) {
    const auto index = static_cast<std::size_t>(holder);
    if (index >= kHolderOrigins.size())
        throw std::invalid_argument("holder " + std::to_string(index) + " is out of range");
    const HolderOrigin origin = kHolderOrigins[index];
    if (origin.row == kLayoutCount) return {};
    return kIdentifierRows[static_cast<std::size_t>(origin.row)].holders[static_cast<std::size_t>(origin.variant)];
}

std::string_view explanationWord(PositionThree meaning) {
    return wordOf(kPositionThreeWords, meaning, "position 3 meaning");
}

std::string_view regionWord(int region) {
    if (region == kRegionCount) return {};
    const std::optional<Region> row = regionAt(region);
    if (!row) throw std::invalid_argument("region " + std::to_string(region) + " is not a list index 0 to 25");
    return row->listText;
}

std::string_view outcomeWord(Outcome outcome) {
    return wordOf(kOutcomeWords, outcome, "outcome");
}

}  // namespace diradez
