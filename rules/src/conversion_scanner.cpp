#include "diradez/conversion_scanner.h"

#include "conversion_grammar.h"

namespace diradez {

void ConversionScanner::feed(std::string_view piece) {
    progress_ = conversion::advance(progress_, piece);
}

bool ConversionScanner::converts() const {
    return conversion::accepts(progress_);
}

std::optional<std::int32_t> ConversionScanner::value() const {
    return conversion::valueOf(progress_);
}

}  // namespace diradez
