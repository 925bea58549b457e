// A short text read as its characters, one byte each, so that the judges of codes count
// characters, not bytes: a text of the right length with a character of several bytes is wrong
// in that position, not in its length.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "diradez/utf8.h"

namespace diradez {

// What stands for a character of several bytes: a byte outside every code's alphabet.
inline constexpr char kMultiByteCharacter = '\x80';

template <std::size_t N>
struct ShortText {
    std::array<char, N> characters{};
    std::size_t count = 0;

    [[nodiscard]] std::string_view view() const { return {characters.data(), count}; }
};

// The text's characters when it has at most N (a byte that starts no well-formed character
// counts as one), each of several bytes as kMultiByteCharacter; nothing when it has more.
template <std::size_t N>
[[nodiscard]] std::optional<ShortText<N>> shortText(std::string_view text) {
    ShortText<N> read;
    for (std::size_t at = 0; at < text.size(); ++read.count) {
        if (read.count == N) return std::nullopt;
        const std::size_t length = characterLength(text.substr(at));
        read.characters[read.count] = length == 1 ? text[at] : kMultiByteCharacter;
        at += length;
    }
    return read;
}

[[nodiscard]] constexpr bool isDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

[[nodiscard]] constexpr bool isUpperCaseLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

}  // namespace diradez
