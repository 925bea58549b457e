/*
 * Checks the search for identifiers inside running text, both in one call and in windows as a
 * stream reader would pass them. A collecting sink turns the reported finds into comparable hits
 * of byte offset, text and kind. The stepped helper follows the scanner's protocol: it hands back
 * the position the last scan returned and marks the final window. Results must not depend on how
 * the text was cut.
 */
#include "diradez/identifier_scanner.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace diradez {
namespace {

struct Hit {
    // Offset in bytes from the start of the whole text, not of the window: three Chinese
    // characters of three bytes each put the number after them at 9.
    std::uint64_t start;
    std::string text;
    std::string kind;
    bool operator==(const Hit&) const = default;
};

class Collect final : public FoundSink {
public:
    void found(const FoundIdentifier& identifier) override {
        // Copies text and name into strings, so a hit does not depend on the window it was found
        // in.
        hits.push_back({identifier.start, std::string(identifier.text), std::string(identifier.kind->name)});
    }
    std::vector<Hit> hits;
};

// Scans text as a reader of a stream does: windows of up to step new bytes, each starting one
// byte before where the last scan stopped.
std::vector<Hit> scanInSteps(const std::string& text, const ScanKinds& kinds, std::size_t step) {
    const IdentifierScanner scanner(kinds);
    Collect sink;
    std::size_t offset = 0;  // the text is in memory: its offsets fit a size_t
    std::uint64_t from = 0;
    std::size_t read = 0;
    // The step must be above 0 for a text that is not empty. An empty text is scanned once, with
    // last already true.
    while (true) {
        read = std::min(text.size(), read + step);
        const bool last = read == text.size();
        // The window reaches from the kept offset to the end of what was read, so it grows for as
        // long as the scanner cannot move on.
        const std::string_view window = std::string_view(text).substr(offset, read - offset);
        from = scanner.scan(window, offset, from, last, sink);
        if (last) break;
        // Keeps the byte before the resume position, which tells whether a token starts there or
        // continues: a return of 12 moves the offset to 11. The condition also keeps from - 1 from
        // wrapping at 0 and the offset from moving back.
        if (from > offset + 1) offset = static_cast<std::size_t>(from - 1);
    }
    return sink.hits;
}

std::vector<Hit> scanWhole(const std::string& text, const ScanKinds& kinds) {
    Collect sink;
    // A single window is also the last one, so a token that touches its end counts as complete.
    IdentifierScanner(kinds).scan(text, 0, 0, true, sink);
    return sink.hits;
}

ScanKinds everything() {
    return scanKindsOf("any,business-number,mobile-barcode,citizen-certificate");
}

struct Case {
    std::string text;
    std::vector<Hit> hits;
};

TEST(IdentifierScanner, FindsWholeValidTokensOnly) {
    const std::vector<Case> cases = {
        {"A123456789", {{0, "A123456789", "national"}}},
        {"身分證A123456789號", {{9, "A123456789", "national"}}},
        {"id=a123456789,", {{3, "a123456789", "national"}}},
        {"_A123456789_ A800000014\n", {{1, "A123456789", "national"}, {13, "A800000014", "resident-new"}}},
        {"ab12345677 AB12345677", {{0, "ab12345677", "resident-old"}, {11, "AB12345677", "resident-old"}}},
        {"A123456788", {}},                                 // wrong check digit
        {"xA123456789 A1234567890", {}},                    // inside longer tokens
        {"Ａ123456789", {}},                                // a full-width letter is no ASCII letter
        {"A123456789Ａ", {{0, "A123456789", "national"}}},  // but it separates
        {"04595252 04595253", {{0, "04595252", "business-number"}}},
        {"統編04595252號", {{6, "04595252", "business-number"}}},
        {"/ABC1234", {{0, "/ABC1234", "mobile-barcode"}}},
        {"x/AB.+-12y", {{1, "/AB.+-12", "mobile-barcode"}}},  // lower case lies outside its alphabet
        {"A/ABC1234 /ABC12345 /ABC123", {}},
        {"//ABC1234", {{1, "/ABC1234", "mobile-barcode"}}},
        {"AB12345678901234 ab12345678901234", {{0, "AB12345678901234", "citizen-certificate"}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scanWhole(c.text, everything()), c.hits) << c.text;
        // Step 1 cuts inside all tokens, and the larger steps lie around 32 bytes.
        for (const std::size_t step : {1, 3, 31, 32, 33})
            EXPECT_EQ(scanInSteps(c.text, everything(), step), c.hits) << c.text << " in steps of " << step;
    }
}

TEST(IdentifierScanner, FindsOnlyTheKindsAskedFor) {
    // The four tokens start at 0, 11, 22 and 31.
    const std::string text = "A123456789 A800000014 04595252 /ABC1234";
    EXPECT_EQ(scanWhole(text, scanKindsOf("national")), (std::vector<Hit>{{0, "A123456789", "national"}}));
    EXPECT_EQ(scanWhole(text, scanKindsOf("resident")), (std::vector<Hit>{{11, "A800000014", "resident-new"}}));
    EXPECT_EQ(scanWhole(text, defaultScanKinds()).size(), 2u);
    EXPECT_EQ(scanWhole(text, scanKindsOf("business-number-legacy")), std::vector<Hit>{});  // current rule only
    EXPECT_EQ(scanWhole(text, scanKindsOf("mobile-barcode")), (std::vector<Hit>{{31, "/ABC1234", "mobile-barcode"}}));
}

TEST(IdentifierScanner, GivesTheSameHitsWhateverTheWindows) {
    // Hits and near misses at every distance from each other, tokens longer than the overlap.
    std::string text;
    const std::vector<std::string> pieces = {"A123456789",       " ",          "04595252", "\n",
                                             "/ABC1234",         "資料",       "x",        std::string(40, '7'),
                                             "AB12345678901234", "A800000014", "/"};
    for (int i = 0; i < 400; ++i)
        text += pieces[static_cast<std::size_t>(i * 7 + i / 5) % pieces.size()];
    const std::vector<Hit> whole = scanWhole(text, everything());
    // Without enough hits the comparisons below could pass on empty lists.
    ASSERT_GT(whole.size(), 20u);
    for (const std::size_t step : {1, 2, 5, 17, 31, 32, 64, 1000})
        EXPECT_EQ(scanInSteps(text, everything(), step), whole) << "steps of " << step;
}

TEST(IdentifierScanner, RefusesKindsThatCannotBeFound) {
    EXPECT_THROW((void)scanKindsOf("desktop"), std::invalid_argument);
    EXPECT_THROW((void)scanKindsOf("donation-code"), std::invalid_argument);
    // One unknown name refuses the whole list, even beside a valid one.
    EXPECT_THROW((void)scanKindsOf("any,nothing"), std::invalid_argument);
    EXPECT_THROW((void)scanKindsOf(""), std::invalid_argument);
    EXPECT_EQ(scanKindNames(",").find("donation-code"), std::string::npos);
    EXPECT_NE(scanKindNames(",").find("business-number"), std::string::npos);
}

}  // namespace
}  // namespace diradez
