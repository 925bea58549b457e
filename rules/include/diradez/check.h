// Judging a typed identity number, and the messages that report the verdict.
#pragma once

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

}  // namespace diradez
