#include "diradez/region.h"

#include <stdexcept>
#include <string>

namespace diradez {
namespace {

// The codes do not follow the alphabet: I and O were added later (34, 35), and W to Z are
// numbered 32, 30, 31, 33.
constexpr std::array<Region, kRegionCount> kRegions{{
    {"台北市(A)", 'A', {1, 0}}, {"台中市(B)", 'B', {1, 1}}, {"基隆市(C)", 'C', {1, 2}},
    {"台南市(D)", 'D', {1, 3}}, {"高雄市(E)", 'E', {1, 4}}, {"台北县(F)", 'F', {1, 5}},
    {"宜兰县(G)", 'G', {1, 6}}, {"桃园县(H)", 'H', {1, 7}}, {"嘉义市(I)", 'I', {3, 4}},
    {"新竹县(J)", 'J', {1, 8}}, {"苗栗县(K)", 'K', {1, 9}}, {"台中县(L)", 'L', {2, 0}},
    {"南投县(M)", 'M', {2, 1}}, {"彰化县(N)", 'N', {2, 2}}, {"新竹市(O)", 'O', {3, 5}},
    {"云林县(P)", 'P', {2, 3}}, {"嘉义县(Q)", 'Q', {2, 4}}, {"台南县(R)", 'R', {2, 5}},
    {"高雄县(S)", 'S', {2, 6}}, {"屏东县(T)", 'T', {2, 7}}, {"花莲县(U)", 'U', {2, 8}},
    {"台东县(V)", 'V', {2, 9}}, {"金门县(W)", 'W', {3, 2}}, {"澎湖县(X)", 'X', {3, 0}},
    {"阳明山(Y)", 'Y', {3, 1}}, {"连江县(Z)", 'Z', {3, 3}},
}};

}  // namespace

void refuseRegionIndex(int index) {
    throw std::invalid_argument("region: " + std::to_string(index) + " is not a list index 0 to 25");
}

const std::array<Region, kRegionCount>& regionTable() {
    return kRegions;
}

std::optional<Region> regionAt(int index) {
    if (index < 0 || index >= kRegionCount) {
        return std::nullopt;
    }
    return kRegions[static_cast<std::size_t>(index)];
}

std::optional<RegionCode> regionCodeOf(std::string_view letterText) {
    // A lower-case letter has no code until the caller upper-cases it.
    if (letterText.size() != 1 || (letterText[0] >= 'a' && letterText[0] <= 'z')) return std::nullopt;
    const std::optional<int> index = regionIndexOf(letterText[0]);
    if (!index) return std::nullopt;
    return kRegions[static_cast<std::size_t>(*index)].code;
}

}  // namespace diradez
