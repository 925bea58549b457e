#include "text_escape.h"

#include <cstddef>

#include "diradez/utf8.h"

namespace diradez::cli {
namespace {

constexpr std::string_view kReplacement = "\\ufffd";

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
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out.append(text);
        return;
    }
    out.append('"');
    appendCsvQuotedPiece(text, out);
    out.append('"');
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
