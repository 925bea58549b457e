// Judging texts against the identity number layouts by the million, as a file checker does:
// the judgements of judgeLayout, worked out inline from tables made once.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "diradez/byte_order.h"
#include "diradez/digit_word.h"
#include "diradez/layout.h"
#include "diradez/region.h"

namespace diradez {

class LayoutChecker {
public:
    // A set with a bit of no layout throws std::invalid_argument.
    explicit LayoutChecker(LayoutSet accepted = kAllLayouts);

    // Any text may be judged. Its characters are counted as UTF-8 (a byte that starts no
    // well-formed character counts as one).
    [[nodiscard]] LayoutJudgement judge(std::string_view text) const {
        if (text.size() != 10) return judgeCharacters(text);
        return judgeTen<true>(text.data());
    }

private:
    static constexpr unsigned char kNone = 0xFF;

    // What a byte in position 2 tells.
    struct Second {
        unsigned char layout = kNone;  // the layout it belongs to, or kNone
        bool accepted = false;         // whether that layout was asked for
        unsigned char weighted = 0;    // its value times its weight, 8
    };

    // The judgement of ten characters of one byte each. The bytes of a text (kOwnBytes) may hold
    // characters of several bytes: a text with a layout is ASCII, but one wrong before its
    // check digit is then judged by its characters.
    template <bool kOwnBytes>
    LayoutJudgement judgeTen(const char* text) const {
        const unsigned region = regionSlotOf(text[0]);
        if (region >= letterSums_.size()) return wrongBeforeCheckDigit<kOwnBytes>(text, LayoutFault::regionLetter);
        const Second second = seconds_[static_cast<unsigned char>(text[1])];
        const DigitWord word(text + 2);  // positions 3 to 10
        const bool digits = word.allDigits();
        const std::optional<Layout> layout =
            second.layout != kNone && digits ? std::optional<Layout>(static_cast<Layout>(second.layout)) : std::nullopt;
        if (second.layout == kNone || !second.accepted) {
            if (layout) return {layout, LayoutFault::secondCharacter};
            return wrongBeforeCheckDigit<kOwnBytes>(text, LayoutFault::secondCharacter);
        }
        if (!digits) return wrongBeforeCheckDigit<kOwnBytes>(text, LayoutFault::nonDigit);
        // With the check digit at weight 1 the whole sum is a multiple of ten exactly when the
        // number is valid.
        const std::uint32_t sum =
            word.weightedSum<DigitWeights{7, 6, 5, 4, 3, 2, 1, 1}>() + letterSums_[region] + second.weighted;
        return {layout, sum % 10 == 0 ? LayoutFault::none : LayoutFault::checkDigit};
    }

    // A judgement with no layout and this fault, unless the text's own ten bytes hold a
    // character of several bytes: then it is judged by its characters.
    template <bool kOwnBytes>
    LayoutJudgement wrongBeforeCheckDigit(const char* text, LayoutFault fault) const {
        if constexpr (kOwnBytes) {
            if (!isAscii(text)) return judgeCharacters(std::string_view(text, 10));
        }
        return {std::nullopt, fault};
    }

    // Whether ten bytes are all ASCII: two overlapping words cover them.
    static bool isAscii(const char* text) {
        constexpr std::uint64_t kHighBits = 0x8080808080808080u;
        return ((loadLittleEndian64(text) | loadLittleEndian64(text + 2)) & kHighBits) == 0;
    }

    // A text that is not ten ASCII bytes, judged by its characters.
    LayoutJudgement judgeCharacters(std::string_view text) const;

    std::array<std::uint32_t, kRegionCount> letterSums_ = regionLetterSums();
    std::array<Second, 256> seconds_{};
};

// The checker of a set of layouts, made once for every program that checks: a set with a bit of
// no layout throws std::invalid_argument.
[[nodiscard]] const LayoutChecker& layoutChecker(LayoutSet accepted = kAllLayouts);

}  // namespace diradez
