// Every public entry of the rules refuses values outside its range with std::invalid_argument
// naming the argument, where it once read outside a table or gave a number of no layout.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>
#include <string>

#include "diradez/check.h"
#include "diradez/generate.h"
#include "diradez/layout.h"
#include "diradez/layout_check.h"
#include "diradez/layout_generate.h"
#include "diradez/number.h"
#include "diradez/utf8.h"

namespace diradez {
namespace {

LayoutRequest requestOf(int layout, std::optional<int> region, std::optional<int> sex) {
    LayoutRequest request;
    request.layout = static_cast<Layout>(layout);
    if (region) request.region = *region;
    if (sex) request.sex = *sex;
    return request;
}

GeneratorState stateOf(int tens, int units, int sex) {
    GeneratorState state;
    state.letter = 'A';
    state.code = {tens, units};
    state.sex = sex;
    return state;
}

std::string drawnLayoutNumber(int layout, std::optional<int> region, std::optional<int> sex) {
    RandomSource source;
    source.seed(1);
    return drawLayoutNumber(source, requestOf(layout, region, sex));
}

std::string drawnBatchNumber(const GeneratorState& state) {
    RandomSource source;
    source.seed(1);
    return drawBatchNumber(source, state);
}

TEST(Misuse, OutOfRangeArgumentsAreRefusedByName) {
    const BodyDigits digitTen{1, 2, 3, 4, 5, 6, 7, 10};
    const BodyDigits hugeDigits{INT_MAX, INT_MAX, 0, 0, 0, 0, 0, 0};
    const struct {
        const char* what;  // the start of the refusal's message: the argument it names
        std::function<void()> call;
    } cases[] = {
        {"region: 26", [] { (void)drawnLayoutNumber(0, 26, 1); }},
        {"region: -1", [] { (void)drawnLayoutNumber(0, -1, 1); }},
        {"sex: 3", [] { (void)drawnLayoutNumber(0, 0, 3); }},
        {"sex: 0", [] { (void)drawnLayoutNumber(2, std::nullopt, 0); }},
        {"layout: 3", [] { (void)drawnLayoutNumber(3, 0, 1); }},
        {"region: 26", [] { (void)numberHead(26, '1'); }},
        {"second character", [] { (void)numberHead(0, 'E'); }},
        {"second character", [] { (void)secondCharacterValue('3'); }},
        {"sex: 3", [] { (void)secondCharacter(Layout::national, 3, 0); }},
        {"variant: 1", [] { (void)secondCharacter(Layout::residentNew, 1, 1); }},
        {"variant: -1", [] { (void)secondCharacter(Layout::residentOld, 2, -1); }},
        {"layout: 3", [] { (void)secondCharacter(static_cast<Layout>(3), 1, 0); }},
        {"layout: 3", [] { (void)layoutName(static_cast<Layout>(3)); }},
        {"layout: 200", [] { (void)variantCount(static_cast<Layout>(200)); }},
        {"fault: 6", [] { (void)faultName(static_cast<LayoutFault>(6)); }},
        {"accepted: 8", [] { (void)judgeLayout("A123456789", 8); }},
        {"accepted: 16", [] { const LayoutChecker checker(16); }},
        {"text: empty", [] { (void)scanUtf8(""); }},
        {"digits: 10", [&] { (void)numberText('A', digitTen, 0); }},
        {"check: 10", [] { (void)numberText('A', BodyDigits{}, 10); }},
        {"check: -1", [] { (void)numberText('A', BodyDigits{}, -1); }},
        {"code and digits", [&] { (void)weightedSum({INT_MAX, INT_MAX}, hugeDigits); }},
        {"state.sex: 3", [] { (void)drawnBatchNumber(stateOf(1, 0, 3)); }},
        {"state.sex: 0", [] { (void)makeBatch(stateOf(1, 0, 0), 2); }},
        {"state.code.tens: 10", [] { (void)makeSingleNumber(stateOf(10, 0, 1)); }},
        {"state.code.units: -1", [] {
             RandomSource source;
             (void)drawSingleNumber(source, stateOf(1, -1, 1));
         }},
        {"verdict: 2", [] { (void)verdictMessage(static_cast<Verdict>(2)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.call();
            ADD_FAILURE() << "was not refused";
        } catch (const std::invalid_argument& refusal) {
            EXPECT_EQ(std::string(refusal.what()).rfind(c.what, 0), 0u) << refusal.what();
        }
    }
}

// The edges of each range are still taken.
TEST(Misuse, TheEdgesOfEachRangeAreTaken) {
    EXPECT_EQ(drawnLayoutNumber(2, 25, 2).substr(0, 2), "ZB");
    EXPECT_EQ(drawnLayoutNumber(1, 0, 1).substr(0, 2), "A8");
    EXPECT_EQ(numberHead(25, 'd').second(), 'd');
    EXPECT_EQ(secondCharacter(Layout::residentOld, 2, 1), 'D');
    EXPECT_EQ(numberText('\0', BodyDigits{9, 9, 9, 9, 9, 9, 9, 9}, 9), "999999999");
    EXPECT_EQ(weightedSum({9, 9}, BodyDigits{-9, -9, -9, -9, -9, -9, -9, -9}), 9 + 81 - 9 * 36);
    EXPECT_EQ(judgeLayout("A123456789", 0).fault, LayoutFault::secondCharacter);
    EXPECT_EQ(drawnBatchNumber(stateOf(3, 3, 2)).substr(0, 2), "A2");
}

}  // namespace
}  // namespace diradez
