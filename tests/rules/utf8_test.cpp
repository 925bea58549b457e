#include "diradez/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace diradez {
namespace {

// Each length's first and last code point: encoded, the bytes are UTF-8 that reads back whole.
TEST(EncodeCharacter, WritesWhatTheReaderTakesBack) {
    struct {
        char32_t code;
        const char* bytes;
    } cases[] = {
        // U+0000: the NUL that ends the empty literal.
        {U'\0', ""}, {U'\x7F', "\x7F"},          {U'\x80', "\xC2\x80"},
        {U'\x7FF', "\xDF\xBF"},                {U'\x800', "\xE0\xA0\x80"}, {U'台', "\xE5\x8F\xB0"},
        {U'\xFFFD', "\xEF\xBF\xBD"},           {U'\x10000', "\xF0\x90\x80\x80"},
        {U'\x10FFFF', "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<unsigned>(c.code));
        char out[4];
        const std::size_t length = encodeCharacter(c.code, out);
        const std::string_view written(out, length);
        EXPECT_EQ(written, std::string_view(c.bytes, c.code == 0 ? 1 : std::char_traits<char>::length(c.bytes)));
        EXPECT_EQ(characterLength(written), length);
        EXPECT_EQ(decodeCharacter(written, length), c.code);
    }
}

}  // namespace
}  // namespace diradez
