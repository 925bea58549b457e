/*
 * Checks a request's count against how many different numbers its choices allow, and words the
 * excess as a phrase that a caller puts after its own opening.
 */
#include "diradez/numbers/generate_options.h"

#include <string>

namespace diradez::numbers {

std::optional<std::string> GenerateOptions::countBeyondUnique() const {
    const std::uint64_t exist = numbersThatExist();
    // A count equal to the total passes: with 500 in existence, 500 is accepted and 501 gets the
    // text.
    if (count <= exist) return std::nullopt;
    if (code)
        return "asks for more numbers than exist: " + std::to_string(exist) + " of kind " + std::string(code->name);
    const std::string regionText =
        region ? std::string(1, regionTable()[static_cast<std::size_t>(*region)].letter) : "any";
    const std::string sexText = sex ? std::string(sexWord(*sex)) : "any";
    return "asks for more numbers than exist: " + std::to_string(exist) + " for region " + regionText + " and sex " +
           sexText;
}

}  // namespace diradez::numbers
