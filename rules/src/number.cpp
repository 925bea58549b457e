#include "diradez/number.h"

#include <limits>
#include <stdexcept>

namespace diradez {
namespace {

void checkDigitRange(std::int32_t digit, const char* what) {
    if (digit < 0 || digit > 9) throw std::invalid_argument(std::string(what) + ": " + std::to_string(digit) + " is not 0 to 9");
}

}  // namespace

std::int32_t weightedSum(RegionCode code, const BodyDigits& digits) {
    // In 64 bits no 32-bit inputs can overflow: 46 x 2^31 is far below 2^63.
    std::int64_t sum = std::int64_t{code.tens} + 9 * std::int64_t{code.units};
    std::int64_t weight = 8;
    for (std::int32_t digit : digits) {
        sum += weight * digit;
        --weight;
    }
    if (sum < std::numeric_limits<std::int32_t>::min() || sum > std::numeric_limits<std::int32_t>::max()) {
        throw std::invalid_argument("code and digits: their weighted sum " + std::to_string(sum) + " is outside 32 bits");
    }
    return static_cast<std::int32_t>(sum);
}

std::int32_t checkDigitForSum(std::int32_t sum) {
    const std::int32_t remainder = sum % 10;
    return remainder == 0 ? 0 : 10 - remainder;
}

std::string numberText(char letter, const BodyDigits& digits, std::int32_t check) {
    for (std::int32_t digit : digits)
        checkDigitRange(digit, "digits");
    checkDigitRange(check, "check");
    char text[10];
    std::size_t length = 0;
    if (letter != '\0') {
        text[length++] = letter;
    }
    for (std::int32_t digit : digits) {
        text[length++] = static_cast<char>('0' + digit);
    }
    text[length++] = static_cast<char>('0' + check);
    return std::string(text, length);
}

}  // namespace diradez
