#include "diradez/explanation.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "diradez/check.h"
#include "ten_characters.h"

namespace diradez {
namespace {

// The words of every value, by the value's number. The position texts follow the public
// descriptions of each certificate (see the check command's help).
constexpr std::array<std::string_view, kDesktopPositionTwoCount> kDesktopPositionTwoWords{
    "missing", "male", "female", "resident certificate", "unassigned", "not a digit",
};
constexpr std::array<std::string_view, kSexCount> kSexWords{"", "male", "female"};
constexpr std::array<std::string_view, kHolderCount> kHolderWords{
    "",
    "national identification number",
    "resident certificate, format in use since 2021",
    "Taiwan Area resident certificate: national without household registration, or resident "
    "of mainland China, Hong Kong or Macau",
    "alien resident certificate: foreign national",
};
constexpr std::array<std::string_view, kPositionThreeCount> kPositionThreeWords{"", "identity category code",
                                                                                "first serial digit"};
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
    switch (meaning.layout) {
        case Layout::national:
            return Holder::national;
        case Layout::residentNew:
            return Holder::residentNew;
        case Layout::residentOld:
            break;
    }
    return meaning.variant == 0 ? Holder::taiwanArea : Holder::alien;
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
        meaning->layout == Layout::residentOld ? PositionThree::firstSerialDigit : PositionThree::identityCategory;
    return explanation;
}

std::string_view explanationWord(DesktopPositionTwo meaning) {
    return wordOf(kDesktopPositionTwoWords, meaning, "position 2 meaning");
}

std::string_view explanationWord(Sex sex) {
    return wordOf(kSexWords, sex, "sex");
}

std::string_view explanationWord(Holder holder) {
    return wordOf(kHolderWords, holder, "holder");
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
