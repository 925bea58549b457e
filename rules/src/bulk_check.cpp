#include "diradez/bulk_check.h"

#include "diradez/integer_conversion.h"
#include "diradez/region.h"

namespace diradez {

BulkChecker::BulkChecker() {
    for (std::size_t index = 0; index < letterSums_.size(); ++index) {
        const RegionCode code = regionTable()[index].code;
        letterSums_[index] = static_cast<std::uint32_t>(code.tens + 9 * code.units);
    }
}

// Text of any other shape is never correct: it is wrong when its rest converts.
Outcome BulkChecker::checkOther(std::string_view text) const {
    return tryToInt32(restAfterLetter(text)) ? Outcome::wrong : Outcome::conversionFailed;
}

}  // namespace diradez
