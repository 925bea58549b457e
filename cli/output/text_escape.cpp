#include "output/text_escape.h"

#include <bit>
#include <cstddef>

#include "diradez/utf8.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace diradez::cli {
namespace {

constexpr std::string_view kReplacement = "\\ufffd";

// The place of the first byte in text that `special` picks out, or text.size(). Most bytes
// need nothing, so with SSE2 sixteen are tested at once: specialMask gives the mask of the
// special ones among sixteen.
template <typename SpecialMask, typename Special>
std::size_t findSpecial(std::string_view text, [[maybe_unused]] SpecialMask specialMask, Special special) {
    std::size_t at = 0;
#ifdef __SSE2__
    for (; at + 16 <= text.size(); at += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + at));
        if (const auto mask = static_cast<unsigned>(_mm_movemask_epi8(specialMask(bytes))); mask != 0)
            return at + static_cast<std::size_t>(std::countr_zero(mask));
    }
#endif
    while (at < text.size() && !special(static_cast<unsigned char>(text[at])))
        ++at;
    return at;
}

// How many bytes from the front of text go into a JSON string as they are: printable ASCII
// other than a quote or a backslash.
std::size_t plainJsonPrefix(std::string_view text) {
    return findSpecial(
        text,
        [](auto bytes) {
#ifdef __SSE2__
            // Signed, a byte of 0x80 or more is below zero, so one comparison finds it too.
            const __m128i control = _mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20));
            const __m128i quote = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'));
            const __m128i backslash = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\\'));
            return _mm_or_si128(control, _mm_or_si128(quote, backslash));
#else
            return bytes;
#endif
        },
        [](unsigned char byte) { return byte < 0x20 || byte >= 0x80 || byte == '"' || byte == '\\'; });
}

// Where text first holds a byte that makes a CSV field need quotes: a comma, quote, \r or \n.
std::size_t csvSpecialAt(std::string_view text) {
    return findSpecial(
        text,
        [](auto bytes) {
#ifdef __SSE2__
            const __m128i comma = _mm_cmpeq_epi8(bytes, _mm_set1_epi8(','));
            const __m128i quote = _mm_cmpeq_epi8(bytes, _mm_set1_epi8('"'));
            const __m128i lineEnd =
                _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')));
            return _mm_or_si128(_mm_or_si128(comma, quote), lineEnd);
#else
            return bytes;
#endif
        },
        [](unsigned char byte) { return byte == ',' || byte == '"' || byte == '\r' || byte == '\n'; });
}

void appendEscapedByte(unsigned char byte, Output& out) {
    switch (byte) {
        case '"':
            out.append("\\\"");
            return;
        case '\\':
            out.append("\\\\");
            return;
        case '\n':
            out.append("\\n");
            return;
        case '\r':
            out.append("\\r");
            return;
        case '\t':
            out.append("\\t");
            return;
        default:
            break;
    }
    if (byte < 0x20) {
        constexpr char kHex[] = "0123456789abcdef";
        const char escape[] = {'\\', 'u', '0', '0', kHex[byte >> 4], kHex[byte & 0xF]};
        out.append(std::string_view(escape, sizeof escape));
    } else {
        out.append(static_cast<char>(byte));
    }
}

// Escapes whole characters from the front of text; returns how many bytes it used. An
// incomplete character at the end is left unused unless `final`.
std::size_t escapeCharacters(std::string_view text, bool final, Output& out) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t plain = plainJsonPrefix(text.substr(at));
        out.append(text.substr(at, plain));
        at += plain;
        if (at == text.size()) break;
        const Utf8Scan scan = scanUtf8(text.substr(at));
        switch (scan.front) {
            case Utf8Front::character:
                if (scan.length == 1) {
                    appendEscapedByte(static_cast<unsigned char>(text[at]), out);
                } else {
                    out.append(text.substr(at, scan.length));
                }
                at += scan.length;
                break;
            case Utf8Front::incomplete:
                if (!final) return at;
                [[fallthrough]];
            case Utf8Front::invalid:
                out.append(kReplacement);
                at += 1;
                break;
        }
    }
    return at;
}

bool startsFormula(std::string_view text) {
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

}  // namespace

void JsonStringEscaper::feed(std::string_view piece, Output& out) {
    // Complete a character split at the end of the last piece first.
    while (!pending_.empty() && !piece.empty()) {
        pending_.push_back(piece.front());
        piece.remove_prefix(1);
        const std::size_t used = escapeCharacters(pending_, false, out);
        pending_.erase(0, used);
    }
    const std::size_t used = escapeCharacters(piece, false, out);
    pending_.append(piece.substr(used));
}

void JsonStringEscaper::finish(Output& out) {
    escapeCharacters(pending_, true, out);
    pending_.clear();
}

void appendJsonString(std::string_view text, Output& out) {
    out.append('"');
    escapeCharacters(text, true, out);
    out.append('"');
}

void appendCsvField(std::string_view text, Output& out) {
    if (!startsFormula(text) && csvSpecialAt(text) == text.size()) {
        out.append(text);
        return;
    }
    openCsvQuotedField(text, out);
    appendCsvQuotedPiece(text, out);
    out.append('"');
}

void openCsvQuotedField(std::string_view head, Output& out) {
    out.append(startsFormula(head) ? "\"'" : "\"");
}

void appendCsvQuotedPiece(std::string_view piece, Output& out) {
    for (std::size_t quote = piece.find('"'); quote != std::string_view::npos; quote = piece.find('"')) {
        out.append(piece.substr(0, quote + 1));
        out.append('"');
        piece.remove_prefix(quote + 1);
    }
    out.append(piece);
}

}  // namespace diradez::cli
