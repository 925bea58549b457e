// The JSON and CSV escapers byte by byte: every byte value at every place relative to the
// sixteen-byte blocks that the escapers scan at once.
#include "output/text_escape.h"

#include <gtest/gtest.h>

#include <string>

#include "output/output.h"

namespace diradez::cli {
namespace {

// What an escaper writes, collected in memory.
class Collected {
public:
    Collected() : output_(Output::kBlockSize, [this](std::string_view block) { text_.append(block); }) {}

    Output& output() { return output_; }
    std::string text() {
        output_.flush();
        return text_;
    }

private:
    std::string text_;
    Output output_;
};

// The JSON form of one byte on its own, by the rule: printable ASCII as itself, quotes and
// backslashes escaped, control characters as \n, \r, \t or \u00XX, and any byte of 0x80 or
// more, which alone is no UTF-8 character, as \ufffd.
std::string jsonOfByte(unsigned char byte) {
    switch (byte) {
        case '"':
            return "\\\"";
        case '\\':
            return "\\\\";
        case '\n':
            return "\\n";
        case '\r':
            return "\\r";
        case '\t':
            return "\\t";
        default:
            break;
    }
    if (byte >= 0x80) return "\\ufffd";
    if (byte < 0x20) {
        constexpr char kHex[] = "0123456789abcdef";
        return std::string("\\u00") + kHex[byte >> 4] + kHex[byte & 0xF];
    }
    return std::string(1, static_cast<char>(byte));
}

TEST(TextEscape, JsonEscapesEachByteThatNeedsItWhereverItIs) {
    for (int byte = 0; byte < 256; ++byte) {
        for (std::size_t place = 0; place < 40; ++place) {
            std::string text(40, 'a');
            text[place] = static_cast<char>(byte);
            Collected out;
            appendJsonString(text, out.output());
            const std::string expected = '"' + std::string(place, 'a') + jsonOfByte(static_cast<unsigned char>(byte)) +
                                         std::string(39 - place, 'a') + '"';
            ASSERT_EQ(out.text(), expected) << "byte " << byte << " at " << place;
        }
    }
}

// Whole characters across a block's end stay whole; fed in two pieces split anywhere, the
// text comes out the same.
TEST(TextEscape, JsonKeepsCharactersAcrossBlocksAndPieces) {
    for (std::size_t place = 0; place < 36; ++place) {
        const std::string text = std::string(place, 'b') + "台\xF0\x9F\x98\x80\"" + std::string(20, 'c');
        const std::string expected = std::string(place, 'b') + "台\xF0\x9F\x98\x80\\\"" + std::string(20, 'c');
        Collected whole;
        appendJsonString(text, whole.output());
        ASSERT_EQ(whole.text(), '"' + expected + '"') << place;
        for (std::size_t split = 0; split <= text.size(); ++split) {
            Collected pieces;
            JsonStringEscaper escaper;
            escaper.feed(text.substr(0, split), pieces.output());
            escaper.feed(text.substr(split), pieces.output());
            escaper.finish(pieces.output());
            ASSERT_EQ(pieces.text(), expected) << place << ", split at " << split;
        }
    }
}

TEST(TextEscape, CsvQuotesAFieldWhereverItsSpecialByteIs) {
    for (const char special : {',', '"', '\r', '\n'}) {
        for (std::size_t place = 1; place < 40; ++place) {
            std::string text(40, 'a');
            text[place] = special;
            const std::string inside = special == '"' ? text.substr(0, place) + "\"" + text.substr(place) : text;
            Collected out;
            appendCsvField(text, out.output());
            ASSERT_EQ(out.text(), '"' + inside + '"') << static_cast<int>(special) << " at " << place;
        }
    }
    Collected plain;
    appendCsvField(std::string(40, 'a') + "\t\x01\xff台", plain.output());
    EXPECT_EQ(plain.text(), std::string(40, 'a') + "\t\x01\xff台");
}

}  // namespace
}  // namespace diradez::cli
