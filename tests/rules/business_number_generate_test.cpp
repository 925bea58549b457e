#include "diradez/business_number_generate.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <set>
#include <string>

#include "diradez/draw_stream.h"
#include "frequency.h"

namespace diradez {
namespace {

const BusinessRule kRules[] = {BusinessRule::current, BusinessRule::legacy};

std::string written(const BusinessDraw& draw, BusinessRule rule) {
    char text[kBusinessNumberLength];
    return std::string(text, writeBusinessNumber(text, draw, rule));
}

// The completions of six first digits are exactly the correct numbers that begin with them, each
// once: so uniform draws of digits and completion make every correct number equally likely.
TEST(BusinessNumberGenerate, CompletionsAreEveryCorrectNumberOfTheirFirstDigitsOnce) {
    std::mt19937 random(42);
    for (BusinessRule rule : kRules) {
        for (int sample = 0; sample < 2000; ++sample) {
            BusinessDraw draw;
            // All zeros and all nines first, then digits at random.
            for (std::uint32_t& digit : draw.digits)
                digit = sample == 0 ? 0 : sample == 1 ? 9 : static_cast<std::uint32_t>(random() % 10);
            std::string first;
            for (std::uint32_t digit : draw.digits)
                first += static_cast<char>('0' + digit);
            SCOPED_TRACE(first);
            std::set<std::string> correct;
            for (int last = 0; last < 100; ++last) {
                const std::string text = first + std::to_string(last / 10) + std::to_string(last % 10);
                if (judgeBusinessNumber(text, rule).valid()) correct.insert(text);
            }
            std::set<std::string> completed;
            for (draw.completion = 0; draw.completion < businessCompletions(rule); ++draw.completion)
                completed.insert(written(draw, rule));
            ASSERT_EQ(completed.size(), businessCompletions(rule));
            ASSERT_EQ(completed, correct);
        }
    }
    EXPECT_EQ(businessNumberCount(BusinessRule::current), 22'000'000u);
    EXPECT_EQ(businessNumberCount(BusinessRule::legacy), 11'000'000u);
}

// Every draw of a seed, counted: how often a rule's numbers pass the legacy rule too, pass only
// through the seventh-digit case, and have each seventh and last digit.
struct Tally {
    std::uint64_t total = 0;
    std::uint64_t legacy = 0;
    std::uint64_t seventhDigitCase = 0;
    std::array<std::uint64_t, 10> seventh{};
    std::array<std::uint64_t, 10> last{};
};

Tally tally(BusinessRule rule, int count) {
    RandomSource source;
    source.seed(7);
    Tally tally;
    for (int i = 0; i < count; ++i) {
        const std::string text = drawBusinessNumber(source, rule);
        const CodeJudgement judgement = judgeBusinessNumber(text, rule);
        EXPECT_TRUE(judgement.valid()) << text;
        if (!judgement.valid()) continue;
        ++tally.total;
        tally.legacy += judgement.rules == BusinessRules::currentAndLegacy;
        tally.seventhDigitCase += *judgement.seventhDigitCase;
        ++tally.seventh[static_cast<std::size_t>(text[6] - '0')];
        ++tally.last[static_cast<std::size_t>(text[7] - '0')];
    }
    return tally;
}

// Of 22 completions, 11 pass the legacy rule too; the seventh digit is 7 in 4, of which 2 pass
// only through the seventh-digit case. Each last digit is as likely as any.
TEST(BusinessNumberGenerate, CurrentRuleDrawsAsOftenAsEachNumberExists) {
    const Tally t = tally(BusinessRule::current, 220'000);
    ASSERT_EQ(t.total, 220'000u);
    expectFrequency(t.legacy, t.total, 1.0 / 2);
    expectFrequency(t.seventhDigitCase, t.total, 2.0 / 22);
    for (std::size_t digit = 0; digit < 10; ++digit) {
        SCOPED_TRACE(digit);
        expectFrequency(t.seventh[digit], t.total, digit == 7 ? 4.0 / 22 : 2.0 / 22);
        expectFrequency(t.last[digit], t.total, 1.0 / 10);
    }
}

// Of 11 completions, the seventh digit is 7 in 2, of which 1 passes only through the
// seventh-digit case.
TEST(BusinessNumberGenerate, LegacyRuleDrawsAsOftenAsEachNumberExists) {
    const Tally t = tally(BusinessRule::legacy, 110'000);
    ASSERT_EQ(t.total, 110'000u);
    EXPECT_EQ(t.legacy, t.total);
    expectFrequency(t.seventhDigitCase, t.total, 1.0 / 11);
    for (std::size_t digit = 0; digit < 10; ++digit) {
        SCOPED_TRACE(digit);
        expectFrequency(t.seventh[digit], t.total, digit == 7 ? 2.0 / 11 : 1.0 / 11);
        expectFrequency(t.last[digit], t.total, 1.0 / 10);
    }
}

// A fixed count of draws per number lets a stream skip to any number of a run; a RandomSource
// and a DrawStream of one seed make the same numbers.
TEST(BusinessNumberGenerate, TakesAFixedCountOfDrawsFromEitherSource) {
    for (BusinessRule rule : kRules) {
        RandomSource source;
        source.seed(99);
        DrawStream stream(99);
        DrawStream skipped(99);
        for (int i = 0; i < 50; ++i) {
            const std::string text = drawBusinessNumber(source, rule);
            EXPECT_EQ(written(drawBusiness(stream, businessCompletions(rule)), rule), text);
            skipped.skip(kBusinessNumberDraws);
        }
        EXPECT_EQ(skipped.random(1'000'000'000), source.random(1'000'000'000));
    }
}

}  // namespace
}  // namespace diradez
