// What a run of generate makes, and what follows from it: how many numbers exist for it and
// how many draws each of its numbers takes.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "diradez/explanation.h"
#include "diradez/layout.h"
#include "diradez/layout_generate.h"
#include "diradez/numbers/number_space.h"
#include "diradez/region.h"

namespace diradez::numbers {

struct GenerateOptions {
    Layout kind = Layout::national;
    std::optional<int> region;  // index in the region table; nothing for any
    std::optional<int> sex;     // 1 or 2; nothing for any
    std::uint64_t count = 1;
    bool unique = false;
    // A code row to make instead of the layout: then region and sex are nothing.
    const CodeRow* code = nullptr;

    LayoutRequest request() const { return {kind, region, sex}; }

    // Makes the options make numbers of this kind: a layout or a code row.
    void choose(const GenerateKind& chosen) {
        if (chosen.row) kind = static_cast<Layout>(*chosen.row);
        code = chosen.code ? &codeRows()[static_cast<std::size_t>(*chosen.code)] : nullptr;
    }

    // A code has no region and no sex, so asking for one cannot be met: why, as "kind K has no
    // region or sex" with the code's name; nothing when nothing of the kind is asked.
    std::optional<std::string> regionOrSexWithout() const {
        if (!code || (!region && !sex)) return std::nullopt;
        return "kind " + std::string(code->name) + " has no region or sex";
    }

    // How many numbers the options allow.
    std::uint64_t numbersThatExist() const { return code ? code->count : NumberSpace(request()).size(); }

    // With --unique, whether a repeat is redrawn (the numbers of the seed's run with repeats
    // left out) rather than the count taken from a shuffle of every number that exists.
    // Redrawing costs little while most draws are new and the numbers written fit a small
    // set; past half of what exists, or a million numbers, the shuffle is faster and needs no
    // memory.
    // With unique numbers, a count above the numbers that exist could never finish: why, as
    // "asks for more numbers than exist: 10000000 for region A and sex male"; nothing when the
    // count can be met.
    std::optional<std::string> countBeyondUnique() const;

    bool redrawsRepeats() const { return count <= numbersThatExist() / 2 && count <= kMostRedrawn; }
    static constexpr std::uint64_t kMostRedrawn = 1'000'000;

    // Draws each number takes without --unique: the same for every number.
    std::uint64_t drawsPerNumber() const {
        if (code) return code->draws;
        return (region ? 0 : 1) + (sex ? 0 : 1) + (variantCount(kind) > 1 ? 1 : 0) + SerialDigits{}.size();
    }
};

// Told now and then how many numbers a run has made so far.
using MadeSoFar = std::function<void(std::uint64_t made)>;

// Numbers made between two calls of MadeSoFar.
inline constexpr std::uint64_t kMadeSoFarStep = 1 << 16;

// "male" or "female", as check --explain words them.
inline std::string_view sexWord(int sex) {
    return explanationWord(static_cast<Sex>(sex));
}

}  // namespace diradez::numbers
