// Any text either converts or raises the conversion error, and checking any text either gives
// a verdict or raises that error; the bulk checker and the streaming scanner agree with them
// on every input. The layout judgement agrees with the layouts' rules spelled out plainly here.
// The sanitizers catch every out-of-bounds read on the way.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "diradez/bulk_check.h"
#include "diradez/check.h"
#include "diradez/conversion_scanner.h"
#include "diradez/integer_conversion.h"
#include "diradez/layout.h"

namespace {

std::optional<std::int32_t> scannerValue(std::string_view text) {
    // Feed in two pieces split at a point the input chooses, so piece boundaries get fuzzed too.
    const std::size_t split = text.empty() ? 0 : static_cast<unsigned char>(text[0]) % (text.size() + 1);
    diradez::ConversionScanner scanner;
    scanner.feed(text.substr(0, split));
    scanner.feed(text.substr(split));
    if (scanner.converts() != scanner.value().has_value()) std::abort();
    return scanner.value();
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The layout judgement, position by position: the layouts' rules as a reader would apply them.
diradez::LayoutJudgement plainJudgement(std::string_view text, diradez::LayoutSet accepted) {
    using diradez::LayoutFault;
    if (text.size() != 10) return {std::nullopt, LayoutFault::length};
    const char upper = text[0] >= 'a' && text[0] <= 'z' ? static_cast<char>(text[0] - 32) : text[0];
    if (upper < 'A' || upper > 'Z') return {std::nullopt, LayoutFault::regionLetter};
    const diradez::RegionCode code = *diradez::regionCodeOf(std::string_view(&upper, 1));
    const char second = text[1] >= 'a' && text[1] <= 'd' ? static_cast<char>(text[1] - 32) : text[1];
    int value = 0;
    std::optional<diradez::Layout> layout;
    if (second == '1' || second == '2') layout = diradez::Layout::national;
    if (second == '8' || second == '9') layout = diradez::Layout::residentNew;
    if (second >= 'A' && second <= 'D') layout = diradez::Layout::residentOld;
    value = second >= 'A' && second <= 'D' ? second - 'A' : second - '0';
    bool digits = true;
    int sum = code.tens + 9 * code.units + 8 * value;
    for (std::size_t i = 2; i < 10; ++i) {
        digits = digits && isDigit(text[i]);
        sum += (i == 9 ? 1 : static_cast<int>(9 - i)) * (text[i] - '0');
    }
    const std::optional<diradez::Layout> shape = digits ? layout : std::nullopt;
    if (!layout || (accepted & diradez::layoutBit(*layout)) == 0) return {shape, LayoutFault::secondCharacter};
    if (!digits) return {std::nullopt, LayoutFault::nonDigit};
    return {shape, sum % 10 == 0 ? LayoutFault::none : LayoutFault::checkDigit};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const diradez::BulkChecker bulk;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    std::optional<std::int32_t> value;
    try {
        value = diradez::toInt32(text);
    } catch (const diradez::ConversionError& error) {
        if (error.text() != text) std::abort();
    }
    if (scannerValue(text) != value) std::abort();

    diradez::Outcome outcome = diradez::Outcome::conversionFailed;
    try {
        const diradez::Verdict verdict = diradez::checkNumber(text);
        if (verdict == diradez::Verdict::correct && size != 10) std::abort();
        outcome = verdict == diradez::Verdict::correct ? diradez::Outcome::correct : diradez::Outcome::wrong;
    } catch (const diradez::ConversionError&) {
    }
    if (bulk.check(text) != outcome) std::abort();

    const diradez::LayoutSet accepted = size == 0 ? diradez::kAllLayouts : data[size - 1] & diradez::kAllLayouts;
    const diradez::LayoutJudgement judgement = diradez::judgeLayout(text, accepted);
    const diradez::LayoutJudgement plain = plainJudgement(text, accepted);
    if (judgement.layout != plain.layout || judgement.fault != plain.fault) std::abort();
    return 0;
}
