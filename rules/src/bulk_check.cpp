#include "diradez/bulk_check.h"

#include "diradez/integer_conversion.h"
#include "diradez/region.h"

namespace diradez {

BulkChecker::BulkChecker() {
    for (const Region& region : regionTable()) {
        letterSums_[static_cast<std::size_t>(region.letter - 'A')] =
            static_cast<std::uint32_t>(region.code.tens + 9 * region.code.units);
    }
}

// Text of any other shape is never correct: it is wrong when its rest converts.
Outcome BulkChecker::checkOther(std::string_view text) const {
    return tryToInt32(restAfterLetter(text)) ? Outcome::wrong : Outcome::conversionFailed;
}

}  // namespace diradez
