#include "diradez/business_number_generate.h"

namespace diradez {

std::string drawBusinessNumber(RandomSource& source, BusinessRule rule) {
    const BusinessDraw draw = drawBusiness(source, businessCompletions(rule));
    char text[kBusinessNumberLength];
    return std::string(text, writeBusinessNumber(text, draw, rule));
}

}  // namespace diradez
