#include "diradez/region.h"

#include <gtest/gtest.h>

#include <string>

namespace diradez {
namespace {

struct RegionRow {
    int index;
    const char* listText;
    char letter;
    RegionCode code;
};

// The published table, row for row.
constexpr RegionRow kExpected[] = {
    {0, "台北市(A)", 'A', {1, 0}},  {1, "台中市(B)", 'B', {1, 1}},  {2, "基隆市(C)", 'C', {1, 2}},
    {3, "台南市(D)", 'D', {1, 3}},  {4, "高雄市(E)", 'E', {1, 4}},  {5, "台北县(F)", 'F', {1, 5}},
    {6, "宜兰县(G)", 'G', {1, 6}},  {7, "桃园县(H)", 'H', {1, 7}},  {8, "嘉义市(I)", 'I', {3, 4}},
    {9, "新竹县(J)", 'J', {1, 8}},  {10, "苗栗县(K)", 'K', {1, 9}}, {11, "台中县(L)", 'L', {2, 0}},
    {12, "南投县(M)", 'M', {2, 1}}, {13, "彰化县(N)", 'N', {2, 2}}, {14, "新竹市(O)", 'O', {3, 5}},
    {15, "云林县(P)", 'P', {2, 3}}, {16, "嘉义县(Q)", 'Q', {2, 4}}, {17, "台南县(R)", 'R', {2, 5}},
    {18, "高雄县(S)", 'S', {2, 6}}, {19, "屏东县(T)", 'T', {2, 7}}, {20, "花莲县(U)", 'U', {2, 8}},
    {21, "台东县(V)", 'V', {2, 9}}, {22, "金门县(W)", 'W', {3, 2}}, {23, "澎湖县(X)", 'X', {3, 0}},
    {24, "阳明山(Y)", 'Y', {3, 1}}, {25, "连江县(Z)", 'Z', {3, 3}},
};

TEST(RegionTable, MatchesThePublishedTableRowForRow) {
    ASSERT_EQ(regionTable().size(), std::size(kExpected));
    for (const RegionRow& row : kExpected) {
        SCOPED_TRACE(row.index);
        const auto region = regionAt(row.index);
        ASSERT_TRUE(region.has_value());
        EXPECT_EQ(region->listText, row.listText);
        EXPECT_EQ(region->letter, row.letter);
        EXPECT_EQ(region->code, row.code);
        EXPECT_EQ(regionCodeOf(std::string(1, row.letter)), row.code);
    }
}

TEST(RegionIndexOf, TakesEitherCaseAndNothingElse) {
    for (const RegionRow& row : kExpected) {
        SCOPED_TRACE(row.letter);
        EXPECT_EQ(regionIndexOf(row.letter), row.index);
        EXPECT_EQ(regionIndexOf(static_cast<char>(row.letter - 'A' + 'a')), row.index);
    }
    // The neighbours of both ranges, and bytes that differ from a letter only in a high bit.
    for (char c : {'@', '[', '`', '{', '\0', ' ', '0', '\xC1', '\xE1', '\xFA'}) {
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_FALSE(regionIndexOf(c).has_value());
    }
}

TEST(RegionTable, IndexOutsideTheListHasNoRow) {
    for (int index : {-1, 26, -100, 1000}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(regionAt(index).has_value());
    }
}

TEST(RegionTable, OnlyOneUpperCaseLetterHasACode) {
    for (const char* text : {"a", "z", "", "AB", "1", "@", "[", " A", "台"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(regionCodeOf(text).has_value());
    }
}

}  // namespace
}  // namespace diradez
