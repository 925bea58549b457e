// Eight bytes of text read as one little-endian word, in portable C++20, for the checkers that
// work on a number's digits a word at a time.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace diradez {

// The word's bytes in the other order; compilers make it one byte-swap instruction.
[[nodiscard]] constexpr std::uint64_t byteSwapped(std::uint64_t word) {
    word = ((word & 0x00FF00FF00FF00FFu) << 8) | ((word >> 8) & 0x00FF00FF00FF00FFu);
    word = ((word & 0x0000FFFF0000FFFFu) << 16) | ((word >> 16) & 0x0000FFFF0000FFFFu);
    return (word << 32) | (word >> 32);
}

// bytes[0] in the low byte of the word, bytes[7] in the high one, on any machine.
[[nodiscard]] inline std::uint64_t loadLittleEndian64(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = byteSwapped(word);
    return word;
}

}  // namespace diradez
