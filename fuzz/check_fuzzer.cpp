// Any text either converts or raises the conversion error, and checking any text either gives
// a verdict or raises that error; the bulk checker and the streaming scanner agree with them
// on every input. The sanitizers catch every out-of-bounds read on the way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "diradez/bulk_check.h"
#include "diradez/check.h"
#include "diradez/conversion_scanner.h"
#include "diradez/integer_conversion.h"

namespace {

bool scannerConverts(std::string_view text) {
    // Feed in two pieces split at a point the input chooses, so piece boundaries get fuzzed too.
    const std::size_t split = text.empty() ? 0 : static_cast<unsigned char>(text[0]) % (text.size() + 1);
    diradez::ConversionScanner scanner;
    scanner.feed(text.substr(0, split));
    scanner.feed(text.substr(split));
    return scanner.converts();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const diradez::BulkChecker bulk;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    bool converts = true;
    try {
        diradez::toInt32(text);
    } catch (const diradez::ConversionError& error) {
        if (error.text() != text) std::abort();
        converts = false;
    }
    if (scannerConverts(text) != converts) std::abort();

    diradez::Outcome outcome = diradez::Outcome::conversionFailed;
    try {
        const diradez::Verdict verdict = diradez::checkNumber(text);
        if (verdict == diradez::Verdict::correct && size != 10) std::abort();
        outcome = verdict == diradez::Verdict::correct ? diradez::Outcome::correct : diradez::Outcome::wrong;
    } catch (const diradez::ConversionError&) {
    }
    if (bulk.check(text) != outcome) std::abort();
    return 0;
}
