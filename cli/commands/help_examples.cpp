/*
 * Builds phrases for help texts by walking the identifier table, so the wording follows the table
 * when a row changes. Two of the functions give a test to one shared joiner; the others fold a
 * digit-to-meaning array into runs and look up the layout of an example number. A row's index
 * doubles as its Layout value, so the table must keep the order of that enum.
 */
#include "commands/help_examples.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "diradez/explanation.h"
#include "diradez/layout.h"

namespace diradez::cli {
namespace {

template <typename Test>
std::string namesOf(Test test) {
    std::string names;
    for (int row = 0; row < kIdentifierCount; ++row) {
        if (!test(row)) continue;
        if (!names.empty()) names += " and ";
        names += kIdentifierRows[row].name;
    }
    return names;
}

}  // namespace

std::string rowsWithSexLetters() {
    return namesOf([](int row) { return variantCount(static_cast<Layout>(row)) > 1; });
}

std::string rowsWithPositionThree(PositionThree meaning) {
    return namesOf([meaning](int row) {
        const PositionThreeByDigit& meanings = kIdentifierRows[row].position3;
        return std::find(meanings.begin(), meanings.end(), meaning) != meanings.end();
    });
}

std::string positionThreeByDigit(const PositionThreeByDigit& meanings) {
    std::string words;
    for (std::size_t first = 0; first < meanings.size();) {
        std::size_t last = first;
        while (last + 1 < meanings.size() && meanings[last + 1] == meanings[first]) ++last;
        if (!words.empty()) words += ", ";
        words += std::to_string(first);
        if (last > first) words += " to " + std::to_string(last);
        words += " ";
        words += explanationWord(meanings[first]);
        // The next run starts right after this one: with digits 0 to 6 alike, first goes from 0 to
        // 7 and last begins there again.
        first = last + 1;
    }
    return words;
}

std::string_view rowOf(std::string_view example) {
    const std::optional<Layout> layout = layoutOf(example);
    if (!layout) throw std::logic_error("help example " + std::string(example) + " is a number of no row");
    return layoutName(*layout);
}

}  // namespace diradez::cli
