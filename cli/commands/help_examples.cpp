#include "commands/help_examples.h"

#include <stdexcept>
#include <string>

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
    return namesOf([meaning](int row) { return kIdentifierRows[row].position3 == meaning; });
}

std::string_view rowOf(std::string_view example) {
    const std::optional<Layout> layout = layoutOf(example);
    if (!layout) throw std::logic_error("help example " + std::string(example) + " is a number of no row");
    return layoutName(*layout);
}

}  // namespace diradez::cli
