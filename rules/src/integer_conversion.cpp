#include "diradez/integer_conversion.h"

#include "conversion_grammar.h"

namespace diradez {

std::string conversionMessage(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 32);
    message.append("'").append(text).append("' is not a valid integer value");
    return message;
}

ConversionError::ConversionError(std::string_view text) : std::runtime_error(conversionMessage(text)), text_(text) {}

std::int32_t toInt32(std::string_view text) {
    if (const auto value = tryToInt32(text)) {
        return *value;
    }
    throw ConversionError(text);
}

std::optional<std::int32_t> tryToInt32(std::string_view text) {
    return conversion::valueOf(conversion::advance({}, text));
}

}  // namespace diradez
