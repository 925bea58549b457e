// Any text either converts or raises the conversion error, and checking any text either gives
// a verdict or raises that error; the sanitizers catch every out-of-bounds read on the way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "diradez/check.h"
#include "diradez/integer_conversion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        diradez::toInt32(text);
    } catch (const diradez::ConversionError& error) {
        if (error.text() != text) std::abort();
    }
    try {
        const diradez::Verdict verdict = diradez::checkNumber(text);
        if (verdict == diradez::Verdict::correct && size != 10) std::abort();
    } catch (const diradez::ConversionError&) {
    }
    return 0;
}
