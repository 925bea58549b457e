#include "diradez/bulk_generate.h"

#include <gtest/gtest.h>

#include <string>

#include "diradez/random_source.h"

namespace diradez {
namespace {

TEST(DrawStream, GivesTheLongDrawsOfRandomSourceInAnyGrouping) {
    for (std::uint32_t seed : {0u, 1u, 1000u, 0xFFFFFFFFu, 1700000000u}) {
        SCOPED_TRACE(seed);
        RandomSource source;
        source.seed(seed);
        DrawStream stream(seed);
        for (int round = 0; round < 200; ++round) {
            for (std::uint32_t draw : stream.longDraws<7>())
                ASSERT_EQ(draw, source.longDraw());
            ASSERT_EQ(stream.longDraws<1>()[0], source.longDraw());
            for (std::uint32_t draw : stream.longDraws<DrawStream::kMaxGroup>())
                ASSERT_EQ(draw, source.longDraw());
            ASSERT_EQ(stream.random(26), source.random(26));
            ASSERT_EQ(stream.random(0), source.random(0));  // no draw, on both sides
        }
    }
}

TEST(DrawStream, SkipLandsWhereDrawingWouldHave) {
    for (std::uint32_t seed : {0u, 1u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(seed);
        DrawStream drawn(seed);
        std::uint64_t made = 0;
        for (std::uint64_t skipped : {0u, 1u, 2u, 3u, 7u, 8u, 63u, 64u, 1000u, 65537u}) {
            SCOPED_TRACE(skipped);
            DrawStream jumped(seed);
            jumped.skip(made + skipped);
            for (std::uint64_t i = 0; i < skipped; ++i)
                drawn.longDraws<1>();
            made += skipped;
            ASSERT_EQ(jumped.longDraws<DrawStream::kMaxGroup>(), drawn.longDraws<DrawStream::kMaxGroup>());
            made += DrawStream::kMaxGroup;
        }
    }
    // A skip wraps around the stream's 2^64 states as drawing would: the period is 2^64, so a
    // skip of 2^64 - 1 followed by one draw is where the stream started.
    DrawStream wrapped(5);
    wrapped.skip(UINT64_MAX);
    wrapped.longDraws<1>();
    EXPECT_EQ(wrapped.longDraws<4>(), DrawStream(5).longDraws<4>());
}

TEST(DrawLanes, GiveTheStreamsGroupsOfDraws) {
    for (std::uint32_t seed : {0u, 1u, 0xFFFFFFFFu}) {
        SCOPED_TRACE(seed);
        DrawStream stream(seed);
        stream.skip(12345);
        DrawLanes<7> seven(stream);
        DrawLanes<1> one(stream);
        DrawStream drawn = stream;
        DrawStream drawnOneByOne = stream;
        for (int group = 0; group < 1000; ++group) {
            ASSERT_EQ(seven.next(), drawn.longDraws<7>());
            ASSERT_EQ(one.next(), drawnOneByOne.longDraws<1>());
        }
    }
}

TEST(DrawStream, FirstDrawAfterSeedOneIs346) {
    DrawStream stream(1);
    EXPECT_EQ(stream.longDraws<1>()[0], 346u);
}

TEST(BulkGenerate, WritesTheNumbersOfDrawBatchNumber) {
    std::vector<GeneratorState> states{GeneratorState{}};  // no region yet: nine characters
    for (const Region& region : regionTable()) {
        for (std::int32_t sex : {1, 2}) {
            states.push_back(GeneratorState{region.letter, region.code, sex, 0});
        }
    }
    for (const GeneratorState& state : states) {
        SCOPED_TRACE(testing::Message() << state.letter << state.sex);
        RandomSource source;
        source.seed(1000);
        DrawStream stream(1000);
        for (int i = 0; i < 50; ++i) {
            const SerialDigits digits = drawSerialDigits(stream);
            char text[kMaxNumberLength];
            const std::string number(text, writeNumber(text, state, digits));
            ASSERT_EQ(number, drawBatchNumber(source, state));
            ASSERT_EQ(serialIndex(digits), std::stoul(number.substr(number.size() - 8, 7)));
        }
    }
}

}  // namespace
}  // namespace diradez
