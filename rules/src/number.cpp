#include "diradez/number.h"

namespace diradez {

std::int32_t weightedSum(RegionCode code, const BodyDigits& digits) {
    std::int32_t sum = code.tens + 9 * code.units;
    std::int32_t weight = 8;
    for (std::int32_t digit : digits) {
        sum += weight * digit;
        --weight;
    }
    return sum;
}

std::int32_t checkDigitForSum(std::int32_t sum) {
    const std::int32_t remainder = sum % 10;
    return remainder == 0 ? 0 : 10 - remainder;
}

std::string numberText(char letter, const BodyDigits& digits, std::int32_t check) {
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
