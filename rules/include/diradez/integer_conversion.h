// Strict text-to-integer conversion of the number box's text, in the syntax users of the
// desktop tool have always been able to type.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace diradez {

// "'<text>' is not a valid integer value": the message of a failed conversion. Text holding a NUL
// byte is quoted whole here, where what() would end at the NUL.
[[nodiscard]] std::string conversionMessage(std::string_view text);

// Raised when text is not an integer; what() is the message shown to the user.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::string_view text);

    // The text that failed, exactly as given.
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// Converts text to a signed 32-bit integer. Accepted: any number of leading spaces (spaces
// only), then either an optional sign and decimal digits within the 32-bit range, or one of
// the prefixes $, x, X, 0x, 0X and hexadecimal digits of either case with at most eight
// significant ones, read as a 32-bit two's-complement pattern. Nothing may follow the
// digits. Throws ConversionError with "'<text>' is not a valid integer value" otherwise.
std::int32_t toInt32(std::string_view text);

// The same conversion without the exception, for callers that judge text in bulk: nothing
// where toInt32 would throw.
[[nodiscard]] std::optional<std::int32_t> tryToInt32(std::string_view text);

}  // namespace diradez
