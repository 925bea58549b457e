// Row names for the commands' help prose, read from the identifier table: the rows of a shape,
// and the row an example number belongs to, so that help names no identifier itself.
#pragma once

#include <string>
#include <string_view>

#include "diradez/identifier_table.h"

namespace diradez::cli {

// The names of the rows whose position 2 offers more than one character per sex, joined by
// " and " (today the earlier resident certificate's).
[[nodiscard]] std::string rowsWithSexLetters();

// The names of the rows whose position 3 holds this, joined by " and ".
[[nodiscard]] std::string rowsWithPositionThree(PositionThree meaning);

// What each digit of position 3 means, digits of one meaning in a row together: "0 to 6 foreign
// or stateless person, 7 national without household registration, ...".
[[nodiscard]] std::string positionThreeByDigit(const PositionThreeByDigit& meanings);

// The name of the row of an example number (A800000014: the resident certificate's since 2021).
// An example of no row is a fault of the help text, and throws std::logic_error.
[[nodiscard]] std::string_view rowOf(std::string_view example);

}  // namespace diradez::cli
