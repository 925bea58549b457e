// A region or a sex as a user names one for generation, read the same way by every front end;
// each front end words its own refusal of a text that names none.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace diradez {

// What a text chose: a value, or nothing for any (drawn for each number).
struct Chosen {
    std::optional<int> value;
};

// The words of the sexes: each sex's digit and its name, male first ("1" or "male").
struct SexWords {
    std::string_view digit;
    std::string_view name;
};
inline constexpr std::array<SexWords, 2> kSexWords{{{"1", "male"}, {"2", "female"}}};
inline constexpr std::string_view kAnyWord = "any";

// The region's list index for a letter A-Z in either case or a list text such as "台北市(A)",
// or any; nothing when the text names none of them.
[[nodiscard]] std::optional<Chosen> readRegion(std::string_view text);

// The sex, 1 or 2, for its digit or its name (kSexWords), or any; nothing for any other text.
[[nodiscard]] std::optional<Chosen> readSex(std::string_view text);

}  // namespace diradez
