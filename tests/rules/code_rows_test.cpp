#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "diradez/business_number.h"
#include "diradez/draw_stream.h"
#include "diradez/identifier_table.h"

namespace diradez {
namespace {

std::string codeAt(const CodeRow& row, std::uint64_t place) {
    char text[kLongestCode];
    const std::size_t length = row.writeAt(place, text);
    EXPECT_LE(length, kLongestCode) << row.name;
    return std::string(text, length);
}

// The first and last places of each row (business numbers end with the seventh-digit case),
// and where the donation codes of 4 digits begin.
TEST(CodeRows, PlacesRunFromTheFirstCodeToTheLast) {
    const struct {
        const char* kind;
        std::uint64_t place;
        const char* code;
    } cases[] = {
        {"business-number", 0, "00000000"},
        {"business-number", 1, "00000005"},
        {"business-number", 22'000'000 - 1, "99999975"},
        {"business-number-legacy", 0, "00000000"},
        {"business-number-legacy", 11'000'000 - 1, "99999975"},
        {"mobile-barcode", 0, "/0000000"},
        {"mobile-barcode", 39, "/0000010"},
        {"mobile-barcode", 137'231'006'679 - 1, "/-------"},
        {"donation-code", 0, "000"},
        {"donation-code", 999, "999"},
        {"donation-code", 1000, "0000"},
        {"donation-code", 11'111'000 - 1, "9999999"},
        {"citizen-certificate", 0, "AA00000000000000"},
        {"citizen-certificate", 26 * 26 * 100'000'000'000'000 - 1, "ZZ99999999999999"},
    };
    for (const auto& c : cases) {
        const CheckKind* kind = findCheckKind(c.kind);
        ASSERT_TRUE(kind != nullptr && kind->code) << c.kind;
        const CodeRow& row = codeRows()[static_cast<std::size_t>(*kind->code)];
        EXPECT_EQ(codeAt(row, c.place), c.code) << c.kind << " " << c.place;
    }
}

// Every place holds a valid code of its own, and a drawn place takes the row's draws of the
// stream.
TEST(CodeRows, PlacesHoldDistinctValidCodesAndDrawsTakeTheRowsDraws) {
    for (const CodeRow& row : codeRows()) {
        std::mt19937_64 pick(7);
        std::set<std::string> codes;
        for (int i = 0; i < 2000; ++i) {
            const std::uint64_t place = pick() % row.count;
            const std::string code = codeAt(row, place);
            EXPECT_TRUE(row.judge(code).valid()) << row.name << " " << code;
            codes.insert(code);
            if (codes.size() != static_cast<std::size_t>(i) + 1) break;
        }
        EXPECT_EQ(codes.size(), 2000u) << row.name;

        DrawStream drawn(19);
        DrawStream skipped(19);
        for (int i = 0; i < 100; ++i) {
            EXPECT_LT(row.drawPlace(drawn), row.count) << row.name;
            skipped.skip(row.draws);
        }
        EXPECT_EQ(drawn.random(1u << 30), skipped.random(1u << 30)) << row.name;
    }
}

// A row that names a business rule judges every text as judgeBusinessNumber does by that rule,
// so a caller may judge its texts inline; the other rows name none.
TEST(CodeRows, BusinessRowsNameTheRuleTheyJudgeBy) {
    const std::string texts[] = {"04595252", "10458570", "93355971", "58782776", "22099131",
                                 "22099132", "0459525",  "0459525a", "/ABC+123", ""};
    std::set<std::string> named;
    for (const CodeRow& row : codeRows()) {
        const auto rule = businessRuleOf(row);
        if (!rule) continue;
        named.insert(std::string(row.name));
        for (const std::string& text : texts) {
            SCOPED_TRACE(std::string(row.name) + " " + text);
            const CodeJudgement direct = judgeBusinessNumber(text, *rule);
            const CodeJudgement byRow = row.judge(text);
            EXPECT_EQ(direct.fault, byRow.fault);
            EXPECT_EQ(direct.rules, byRow.rules);
            EXPECT_EQ(direct.seventhDigitCase, byRow.seventhDigitCase);
        }
    }
    EXPECT_EQ(named, (std::set<std::string>{"business-number", "business-number-legacy"}));
}

}  // namespace
}  // namespace diradez
