// How the front of a text reads as UTF-8, by the Unicode standard's table of well-formed byte
// sequences (no overlong forms, no surrogates, nothing above U+10FFFF). The check takes a
// text's first character by it, and every reader of the same text should split it the same way.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string_view>

namespace diradez {

enum class Utf8Front {
    character,   // a whole well-formed character of `length` bytes
    incomplete,  // the start of a well-formed character that the text cuts short
    invalid,     // a byte that begins no well-formed character here
};

struct Utf8Scan {
    Utf8Front front;
    std::size_t length;  // the character's bytes; for incomplete, the bytes it would take
};

// An empty text throws std::invalid_argument: it has no front to read.
[[nodiscard]] constexpr Utf8Scan scanUtf8(std::string_view text) {
    if (text.empty()) throw std::invalid_argument("text: empty, so no character to read");
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return {Utf8Front::character, 1};
    std::size_t length = 0;
    unsigned char low = 0x80;  // the range of the second byte, narrower after a few lead bytes
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return {Utf8Front::invalid, 1};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (i == text.size()) return {Utf8Front::incomplete, length};
        const auto byte = static_cast<unsigned char>(text[i]);
        if (i == 1 ? byte < low || byte > high : byte < 0x80 || byte > 0xBF) return {Utf8Front::invalid, 1};
    }
    return {Utf8Front::character, length};
}

// Bytes taken by the first character of a text: a whole well-formed character, else one byte,
// so that malformed text still splits somewhere sensible; 0 for an empty text.
[[nodiscard]] constexpr std::size_t characterLength(std::string_view text) {
    if (text.empty()) return 0;
    const Utf8Scan scan = scanUtf8(text);
    return scan.front == Utf8Front::character ? scan.length : 1;
}

// The code point of the character that scanUtf8 found whole at the front of text, `length`
// bytes long; a byte of its own (length 1) stands for itself.
[[nodiscard]] constexpr char32_t decodeCharacter(std::string_view text, std::size_t length) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (length == 1) return lead;
    char32_t code = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i)
        code = (code << 6) | (static_cast<unsigned char>(text[i]) & 0x3Fu);
    return code;
}

// Writes the UTF-8 of a code point (U+10FFFF at most, no surrogate) to out; returns its length,
// 1 to 4 bytes.
constexpr std::size_t encodeCharacter(char32_t code, char* out) {
    if (code < 0x80) {
        out[0] = static_cast<char>(code);
        return 1;
    }
    if (code < 0x800) {
        out[0] = static_cast<char>(0xC0 | code >> 6);
        out[1] = static_cast<char>(0x80 | (code & 0x3F));
        return 2;
    }
    if (code < 0x10000) {
        out[0] = static_cast<char>(0xE0 | code >> 12);
        out[1] = static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out[2] = static_cast<char>(0x80 | (code & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | code >> 18);
    out[1] = static_cast<char>(0x80 | (code >> 12 & 0x3F));
    out[2] = static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out[3] = static_cast<char>(0x80 | (code & 0x3F));
    return 4;
}

// At most limit bytes from the front of text, not ending inside a character: a cut that falls
// after the lead byte of one backs up to it, by at most three bytes, so that malformed text is
// still cut near the limit.
[[nodiscard]] constexpr std::string_view cutAtCharacter(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t cut = limit;
    while (cut > 0 && limit - cut < 3 && (static_cast<unsigned char>(text[cut]) & 0xC0u) == 0x80u)
        --cut;
    return text.substr(0, cut);
}

}  // namespace diradez
