#include "diradez/business_number_generate.h"

namespace diradez {

std::size_t writeBusinessNumberAt(std::uint64_t place, BusinessRule rule, char* out) {
    const std::uint32_t completions = businessCompletions(rule);
    BusinessDraw draw;
    draw.completion = static_cast<std::uint32_t>(place % completions);
    place /= completions;
    for (auto digit = draw.digits.rbegin(); digit != draw.digits.rend(); ++digit) {
        *digit = static_cast<std::uint32_t>(place % 10);
        place /= 10;
    }
    return writeBusinessNumber(out, draw, rule);
}

std::string drawBusinessNumber(RandomSource& source, BusinessRule rule) {
    const BusinessDraw draw = drawBusiness(source, businessCompletions(rule));
    char text[kBusinessNumberLength];
    return std::string(text, writeBusinessNumber(text, draw, rule));
}

}  // namespace diradez
