#include "diradez/business_number_generate.h"

namespace diradez {

std::string drawBusinessNumber(RandomSource& source, BusinessRule rule) {
    const unsigned modulus = businessModulus(rule);
    char text[kBusinessNumberLength];
    return std::string(text, writeBusinessNumber(text, drawBusiness(source, businessCompletions(rule)), modulus));
}

}  // namespace diradez
