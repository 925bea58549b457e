/*
 * Parses decimal digits from left to right, stopping before a step could pass max, so the number
 * cannot overflow.
 */
#include "command_line/whole_number.h"

#include <string>

#include "command_line/usage_error.h"

namespace diradez::cli {

std::uint64_t parseWholeNumber(std::string_view option, std::string_view value, std::uint64_t min, std::uint64_t max) {
    std::uint64_t number = 0;
    bool valid = !value.empty();
    for (char c : value) {
        // With max 256, after 25 a 6 passes, as (256 - 6) / 10 is 25, but a 7 fails, as (256 - 7)
        // / 10 is 24.
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // number * 10 + digit <= max, asked without overflow.
        if (c < '0' || c > '9' || digit > max || number > (max - digit) / 10) {
            valid = false;
            break;
        }
        number = number * 10 + digit;
    }
    // min is compared only at the end, because the first digits of a valid number may be below it.
    if (!valid || number < min) {
        throw UsageError(std::string(option) + ": '" + std::string(value) + "' is not a whole number from " +
                         std::to_string(min) + " to " + std::to_string(max));
    }
    return number;
}

}  // namespace diradez::cli
