// The region prefix table: the 26 regions of household registration, each with the text shown
// in the region list, its letter and its two-digit region code.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace diradez {

// A region's two-digit code, kept as its two digits because the check digit weighs them apart.
struct RegionCode {
    int tens = 0;
    int units = 0;

    friend bool operator==(const RegionCode&, const RegionCode&) = default;
};

struct Region {
    std::string_view listText;  // UTF-8, for example "台北市(A)"
    char letter;                // 'A' to 'Z'
    RegionCode code;
};

inline constexpr int kRegionCount = 26;

// Throws std::invalid_argument naming the region index; for RegionIndex.
[[noreturn]] void refuseRegionIndex(int index);

// A region's list index, 0 to 25: made from any other int, it throws std::invalid_argument, so
// a function that takes one need not check it again.
class RegionIndex {
public:
    constexpr RegionIndex(int index) : index_(index) {
        if (index < 0 || index >= kRegionCount) refuseRegionIndex(index);
    }
    constexpr operator int() const { return index_; }

private:
    int index_;
};

// All regions in list order; row i carries the i-th letter of the alphabet.
[[nodiscard]] const std::array<Region, kRegionCount>& regionTable();

// The row at a list index, or nothing outside 0 to 25 (the list's -1 means no selection).
[[nodiscard]] std::optional<Region> regionAt(int index);

// The list index of a region letter, A to Z in either case (the check and the command line
// take both), or kRegionCount or more for any other byte: without a branch, for checks by the
// million. Row i of the table carries the i-th letter of the alphabet; this is the one place
// that relies on it.
[[nodiscard]] constexpr unsigned regionSlotOf(char letter) {
    return static_cast<unsigned char>(letter | 0x20) - unsigned{'a'};
}

// The same lookup: the list index of a region letter in either case, or nothing.
[[nodiscard]] inline std::optional<int> regionIndexOf(char letter) {
    const unsigned slot = regionSlotOf(letter);
    if (slot >= unsigned{kRegionCount}) return std::nullopt;
    return static_cast<int>(slot);
}

// The code of a region letter given as one-character text ("A" to "Z" exactly; nothing else,
// not even a lower-case letter, has a code).
[[nodiscard]] std::optional<RegionCode> regionCodeOf(std::string_view letterText);

}  // namespace diradez
