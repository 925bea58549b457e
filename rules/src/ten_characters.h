// A text read as the ten characters of a layout's number, one byte each, so that the byte-wise
// judgement and explanation of the layouts count characters, not bytes.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "diradez/utf8.h"

namespace diradez {

// What stands for a character of several bytes: a byte that no position of any layout takes.
inline constexpr char kWideCharacter = '\x80';

// The text's characters when it has exactly ten (a byte that starts no well-formed character
// counts as one), each character of several bytes as kWideCharacter; nothing for any other count.
inline std::optional<std::array<char, 10>> tenCharacters(std::string_view text) {
    std::array<char, 10> characters{};
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); ++count) {
        if (count == characters.size()) return std::nullopt;
        const std::size_t length = characterLength(text.substr(at));
        characters[count] = length == 1 ? text[at] : kWideCharacter;
        at += length;
    }
    if (count != characters.size()) return std::nullopt;
    return characters;
}

}  // namespace diradez
