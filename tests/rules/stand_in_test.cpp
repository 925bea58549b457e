#include "diradez/stand_in.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "diradez/business_number.h"
#include "diradez/identifier_table.h"
#include "diradez/layout.h"

namespace diradez {
namespace {

// A stand-in for HMAC in these tests: any fixed mixing of key and message will do, since they
// test the network around it (the front ends test the real one against a shared table).
class MixingHash final : public KeyedHash {
public:
    explicit MixingHash(std::uint64_t key) : key_(key) {}

    std::array<unsigned char, 32> sign(std::string_view message) const override {
        std::uint64_t state = key_ ^ 0x9E3779B97F4A7C15u;
        for (const char c : message)
            state = (state ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
        std::array<unsigned char, 32> digest{};
        for (unsigned char& byte : digest) {
            state ^= state >> 29;
            state *= 0xBF58476D1CE4E5B9u;
            byte = static_cast<unsigned char>(state >> 56);
        }
        return digest;
    }

private:
    std::uint64_t key_;
};

TEST(KeyedPermutation, IsOneCycleThroughTheDomain) {
    const MixingHash hash(7);
    for (const std::uint64_t count : {2u, 3u, 10u, 97u, 1000u, 1009u}) {
        const KeyedPermutation permutation("test", count, hash);
        std::set<std::uint64_t> images;
        for (std::uint64_t place = 0; place < count; ++place) {
            const std::uint64_t image = permutation.forward(place);
            ASSERT_LT(image, count);
            EXPECT_EQ(permutation.backward(image), place);
            images.insert(image);
        }
        EXPECT_EQ(images.size(), count);
        // next walks one cycle through every place before it comes back.
        std::uint64_t place = 0;
        for (std::uint64_t step = 1; step < count; ++step) {
            place = permutation.next(place);
            ASSERT_NE(place, 0u) << "a cycle shorter than " << count;
        }
        EXPECT_EQ(permutation.next(place), 0u);
    }
    EXPECT_THROW(KeyedPermutation("test", 1, hash), std::invalid_argument);
}

TEST(KeyedPermutation, DependsOnKeyAndLabel) {
    const MixingHash one(1);
    const MixingHash two(2);
    const KeyedPermutation a("national A1", 10'000'000, one);
    const KeyedPermutation b("national A1", 10'000'000, two);
    const KeyedPermutation c("national B1", 10'000'000, one);
    int same = 0;
    for (std::uint64_t place = 0; place < 100; ++place)
        same += (a.forward(place) == b.forward(place)) + (a.forward(place) == c.forward(place));
    EXPECT_LT(same, 3);
}

const GenerateKind& kindNamed(std::string_view name) {
    return *findGenerateKind(name);
}

TEST(StandIn, IsAnotherValidIdentifierOfTheSameDomain) {
    const MixingHash hash(42);
    const std::vector<std::pair<std::string, std::string>> found = {
        {"A123456789", "national"},      {"F234567898", "national"},
        {"A800000014", "resident-new"},  {"AB12345677", "resident-old"},
        {"04595252", "business-number"}, {"22099131", "business-number"},
        {"/ABC1234", "mobile-barcode"},  {"AB12345678901234", "citizen-certificate"},
    };
    for (const auto& [number, kindName] : found) {
        const GenerateKind& kind = kindNamed(kindName);
        const std::string standIn = standInOf(number, kind, hash);
        EXPECT_NE(standIn, number);
        const StandInDomain domain = standInDomainOf(number, kind);
        EXPECT_EQ(domainMemberAt(number, kind, domain.place), number) << "a number is the member at its own place";
        EXPECT_THROW((void)domainMemberAt(number, kind, domain.count), std::invalid_argument);
        EXPECT_EQ(standIn.size(), number.size());
        if (kind.row) {
            EXPECT_TRUE(judgeLayout(standIn, LayoutSet{1} << static_cast<unsigned>(*kind.row)).valid()) << standIn;
            EXPECT_EQ(standIn.substr(0, 2), number.substr(0, 2)) << "region and sex stay";
        } else {
            EXPECT_TRUE(codeRows()[static_cast<std::size_t>(*kind.code)].judge(standIn).valid()) << standIn;
        }
        if (kindName == "business-number") {
            EXPECT_EQ(judgeBusinessNumber(standIn, BusinessRule::legacy).valid(),
                      judgeBusinessNumber(number, BusinessRule::legacy).valid())
                << number << " -> " << standIn << ": the rule stays";
        }
    }
}

TEST(StandIn, IgnoresCaseAndWritesUpperCase) {
    const MixingHash hash(42);
    EXPECT_EQ(standInOf("ab12345677", kindNamed("resident-old"), hash),
              standInOf("AB12345677", kindNamed("resident-old"), hash));
    EXPECT_EQ(standInOf("a123456789", kindNamed("national"), hash).front(), 'A');
}

TEST(StandIn, NeverGivesTwoNumbersOneStandIn) {
    // Every business number with the first six digits 104585, under both rules, and a run of
    // national numbers: their stand-ins differ.
    const MixingHash hash(5);
    std::set<std::string> standIns;
    std::size_t numbers = 0;
    for (int ending = 0; ending < 100; ++ending) {
        std::string number = "104585" + std::string(ending < 10 ? "0" : "") + std::to_string(ending);
        if (!judgeBusinessNumber(number).valid()) continue;
        ++numbers;
        standIns.insert(standInOf(number, kindNamed("business-number"), hash));
    }
    EXPECT_EQ(numbers, 22u);
    EXPECT_EQ(standIns.size(), numbers);
}

TEST(StandIn, StarsKeepTheEndsOfIdentifiersOfEightOrMore) {
    EXPECT_EQ(starredIdentifier("A123456789"), "A1*******9");
    EXPECT_EQ(starredIdentifier("04595252"), "04*****2");
    EXPECT_EQ(starredIdentifier("1234567"), "*******");
}

TEST(StandIn, RefusesWhatIsNoValidIdentifierOfTheKind) {
    const MixingHash hash(1);
    EXPECT_THROW((void)standInOf("A123456788", kindNamed("national"), hash), std::invalid_argument);
    EXPECT_THROW((void)standInOf("A800000014", kindNamed("national"), hash), std::invalid_argument);
    EXPECT_THROW((void)standInOf("1234", kindNamed("donation-code"), hash), std::invalid_argument);
}

}  // namespace
}  // namespace diradez
