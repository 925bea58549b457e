// Judging a typed identity number, and the messages that report the verdict.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace diradez {

enum class Verdict { correct, wrong };

// "身份證字號正確!" or "身份證字號錯誤!" (UTF-8). A value outside Verdict throws
// std::invalid_argument.
[[nodiscard]] std::string_view verdictMessage(Verdict verdict);

// Judges UTF-8 text. The first character is the letter (a to z taken as A to Z) and the rest
// must convert as toInt32 does, else ConversionError is thrown with the rest as it stood.
// Text that converts is correct only when it is exactly a letter A to Z and nine decimal
// digits whose last is the check digit of the others; anything else is wrong.
[[nodiscard]] Verdict checkNumber(std::string_view text);

// What checkNumber converts: the text after its first character (a whole UTF-8 character when
// well formed, else one byte: see characterLength in utf8.h).
[[nodiscard]] std::string_view restAfterLetter(std::string_view text);

// Longest rest that a conversion message quotes in full. Only a line read in pieces can have
// a longer one: its message quotes this much (ending on a whole character) and "..." marks
// the cut. Whoever answers as a line of `diradez-cli check` quotes by quotedRest.
inline constexpr std::size_t kQuotedRestLimit = std::size_t{64} << 10;

// What a conversion message quotes of a rest of length bytes whose first bytes are head: all
// of it up to kQuotedRestLimit, else that much ending on a whole character, and "...".
[[nodiscard]] std::string quotedRest(std::string_view head, std::uint64_t length);

}  // namespace diradez
