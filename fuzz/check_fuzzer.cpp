// Any text either converts or raises the conversion error, and checking any text either gives
// a verdict or raises that error; the bulk checker and the streaming scanner agree with them
// on every input. The layout judgement agrees with the layouts' rules spelled out plainly here.
// The first character is taken whole exactly when an independent decoding finds it well
// formed, and the command line's JSON escaper splits the text there too, whole or in pieces.
// The command line's line reader, reading the input as it would standard input, finds the lines
// that a plain split at each \n finds.
// The sanitizers catch every out-of-bounds read on the way.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "diradez/bulk_check.h"
#include "diradez/check.h"
#include "diradez/conversion_scanner.h"
#include "diradez/integer_conversion.h"
#include "diradez/layout.h"
#include "input/line_reader.h"
#include "output/output.h"
#include "output/text_escape.h"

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

// The bytes of the first character when it is well formed, by decoding its code point: the
// code point must need exactly that many bytes, lie outside the surrogates and not above
// U+10FFFF. 0 when it is not well formed.
std::size_t decodedLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return 1;
    const std::size_t length = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || text.size() < length) return 0;
    std::uint32_t codePoint = lead & (0x7Fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0u) != 0x80u) return 0;
        codePoint = (codePoint << 6) | (byte & 0x3Fu);
    }
    constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF) return 0;
    if (codePoint >= 0xD800 && codePoint <= 0xDFFF) return 0;
    return length;
}

// An output buffer to append to, made anew only when it is half full, since making one costs
// a megabyte; nothing is ever written out.
diradez::cli::Output& reusedOutput(std::size_t which) {
    static std::unique_ptr<diradez::cli::Output> outputs[2];
    std::unique_ptr<diradez::cli::Output>& output = outputs[which];
    if (!output || output->pending().size() > diradez::cli::Output::kBlockSize / 2) {
        output = std::make_unique<diradez::cli::Output>(diradez::cli::Output::kBlockSize, [](std::string_view) {});
    }
    return *output;
}

// The first character splits the same way for the check and for the JSON escaper, which
// copies a well-formed character and writes \ufffd for a byte that begins none; fed in two
// pieces, the escaper writes what it writes for the whole text.
void checkFirstCharacter(std::string_view text) {
    if (text.empty()) return;
    const std::size_t decoded = decodedLength(text);
    if (diradez::restAfterLetter(text) != text.substr(decoded == 0 ? 1 : decoded)) std::abort();
    diradez::cli::Output& whole = reusedOutput(0);
    const std::size_t wholeStart = whole.pending().size();
    diradez::cli::appendJsonString(text, whole);
    const std::string_view wholeText = whole.pending().substr(wholeStart);
    const std::string_view escaped = wholeText.substr(1);  // after the opening quote
    if (decoded > 1 && escaped.substr(0, decoded) != text.substr(0, decoded)) std::abort();
    if (decoded == 0 && escaped.substr(0, 6) != "\\ufffd") std::abort();

    diradez::cli::Output& pieces = reusedOutput(1);
    const std::size_t piecesStart = pieces.pending().size();
    diradez::cli::JsonStringEscaper escaper;
    const std::size_t split = static_cast<unsigned char>(text.back()) % (text.size() + 1);
    pieces.append('"');
    escaper.feed(text.substr(0, split), pieces);
    escaper.feed(text.substr(split), pieces);
    escaper.finish(pieces);
    pieces.append('"');
    if (pieces.pending().substr(piecesStart) != wholeText) std::abort();
}

// The lines of text as the reader should pass them: split at each \n, a \r before the split
// dropped, and a last line without \n only when it is not empty.
std::vector<std::string> plainLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

struct LineRecorder {
    std::vector<std::string> lines;
    void line(std::string_view text) { lines.emplace_back(text); }
    void longLineStart(std::string_view head) { lines.emplace_back(head); }
    void longLinePart(std::string_view part) { lines.back().append(part); }
    void longLineEnd() {}
};

// Text as the reader's input, handed over in reads of the sizes the reader asks for.
struct TextInput {
    std::string_view text;
    std::size_t read(char* buffer, std::size_t size) {
        const std::size_t got = text.copy(buffer, size);
        text.remove_prefix(got);
        return got;
    }
};

// The lines the command line's reader finds in text. The reader is made once: it is back at
// its start after each end of input.
std::vector<std::string> readerLines(std::string_view text) {
    static diradez::cli::LineReader reader;
    TextInput input{text};
    LineRecorder recorder;
    reader.run(recorder, input);
    return recorder.lines;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text's characters by the decoding above, a byte that begins none counted as one; each
// character of several bytes as the byte 0x80, which no position of a layout takes.
std::string plainCharacters(std::string_view text) {
    std::string characters;
    while (!text.empty()) {
        const std::size_t decoded = decodedLength(text);
        characters += decoded > 1 ? '\x80' : text[0];
        text.remove_prefix(decoded > 1 ? decoded : 1);
    }
    return characters;
}

// The layout judgement, character by character: the layouts' rules as a reader would apply them.
diradez::LayoutJudgement plainJudgement(std::string_view bytes, diradez::LayoutSet accepted) {
    using diradez::LayoutFault;
    const std::string characters = plainCharacters(bytes);
    const std::string_view text = characters;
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

    checkFirstCharacter(text);
    if (readerLines(text) != plainLines(text)) std::abort();

    const diradez::LayoutSet accepted = size == 0 ? diradez::kAllLayouts : data[size - 1] & diradez::kAllLayouts;
    const diradez::LayoutJudgement judgement = diradez::judgeLayout(text, accepted);
    const diradez::LayoutJudgement plain = plainJudgement(text, accepted);
    if (judgement.layout != plain.layout || judgement.fault != plain.fault) std::abort();
    return 0;
}
