#include "diradez/bulk_check.h"

#include "diradez/integer_conversion.h"
#include "diradez/region.h"

namespace diradez {

// Text of any other shape is never correct: it is wrong when its rest converts.
Outcome BulkChecker::checkOther(std::string_view text) const {
    return tryToInt32(restAfterLetter(text)) ? Outcome::wrong : Outcome::conversionFailed;
}

}  // namespace diradez
