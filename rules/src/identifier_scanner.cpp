#include "diradez/identifier_scanner.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

#include "diradez/layout_check.h"

namespace diradez {
namespace {

constexpr std::size_t kPersonsLength = 10;

// The byte classes of a scan, as bits.
enum : unsigned char { kWord = 1, kMarkAlphabet = 2, kMark = 4 };

constexpr std::array<unsigned char, 256> wordBytes() {
    std::array<unsigned char, 256> classes{};
    for (unsigned c = 0; c < 256; ++c) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) classes[c] = kWord;
    }
    return classes;
}

const GenerateKind* kindOfRow(int row) {
    for (const GenerateKind& kind : generateKinds()) {
        if (kind.row == row) return &kind;
    }
    return nullptr;
}

const GenerateKind* kindOfCode(int code) {
    for (const GenerateKind& kind : generateKinds()) {
        if (kind.code == code) return &kind;
    }
    return nullptr;
}

// Whether a check kind names identifiers that text can hold; else why not.
std::string_view whyNotFound(const CheckKind& kind) {
    if (kind.isDesktop())
        return "it is the desktop tool's check of typed input, not a kind of identifier (name any or a layout)";
    if (kind.code) return codeRows()[static_cast<std::size_t>(*kind.code)].textShape.whyNever;
    return {};
}

// Bit i for every i below count.
constexpr unsigned everyBit(std::size_t count) {
    return count >= 32 ? ~0u : (1u << count) - 1;
}

}  // namespace

ScanKinds scanKindsOf(std::string_view names) {
    ScanKinds kinds;
    for (;;) {
        const std::size_t comma = names.find(',');
        const std::string_view name = names.substr(0, comma);
        const CheckKind* kind = findCheckKind(name);
        if (kind == nullptr)
            throw std::invalid_argument("'" + std::string(name) + "' is not a kind; kinds: " + scanKindNames(", "));
        if (const std::string_view why = whyNotFound(*kind); !why.empty())
            throw std::invalid_argument(std::string(name) + " cannot be found in text: " + std::string(why));
        if (kind->rows) kinds.rows |= *kind->rows;
        if (kind->code) kinds.codes |= 1u << *kind->code;
        if (comma == std::string_view::npos) return kinds;
        names.remove_prefix(comma + 1);
    }
}

bool isFindable(const CheckKind& kind) {
    return whyNotFound(kind).empty();
}

ScanKinds defaultScanKinds() {
    return {*defaultCheckKind().rows, 0};
}

std::string scanKindNames(std::string_view separator) {
    std::string text;
    for (const CheckKind& kind : checkKinds()) {
        if (!isFindable(kind)) continue;
        if (!text.empty()) text += separator;
        text += kind.name;
    }
    return text;
}

IdentifierScanner::IdentifierScanner(ScanKinds kinds) : kinds_(kinds), classes_(wordBytes()) {
    kinds_.rows &= everyBit(static_cast<std::size_t>(kIdentifierCount));
    kinds_.codes &= everyBit(codeRows().size());
    if (kinds_.rows != 0) {
        tokenLengths_ |= 1u << kPersonsLength;
        persons_ = &layoutChecker(kinds_.rows);
    }
    for (std::size_t code = 0; code < codeRows().size(); ++code) {
        if ((kinds_.codes >> code & 1u) == 0) continue;
        const CodeRow& row = codeRows()[code];
        char sample[kLongestCode];
        const std::size_t length = row.writeAt(0, sample);
        if (row.textShape.shape == FindShape::token) tokenLengths_ |= 1u << length;
        if (row.textShape.shape != FindShape::markedRun) continue;
        barcode_ = kindOfCode(static_cast<int>(code));
        markedRunLength_ = length - 1;
        for (const char c : row.textShape.alphabet)
            classes_[static_cast<unsigned char>(c)] |= kMarkAlphabet;
        classes_[static_cast<unsigned char>(row.textShape.mark)] |= kMark;
    }
}

std::uint64_t IdentifierScanner::scan(std::string_view window,
                                      std::uint64_t offset,
                                      std::uint64_t from,
                                      bool last,
                                      FoundSink& sink) const {
    const auto classOf = [&](std::size_t at) { return classes_[static_cast<unsigned char>(window[at])]; };
    const std::size_t size = window.size();
    // An identifier starting before limit ends, with the byte after it, inside the window.
    const std::size_t limit = last ? size : size > kOverlap - 1 ? size - (kOverlap - 1) : 0;
    std::size_t at = static_cast<std::size_t>(from - offset);
    if (at >= limit) return last ? offset + size : from;
    // A token that began before from was judged, or passed over as too long, by the last scan.
    if (at > 0 && (classOf(at - 1) & kWord) != 0) {
        while (at < size && (classOf(at) & kWord) != 0)
            ++at;
    }
    while (at < limit) {
        const unsigned char byteClass = classOf(at);
        if ((byteClass & kWord) != 0) {
            const std::size_t start = at;
            while (++at < size && (classOf(at) & kWord) != 0) {
            }
            const std::size_t length = at - start;
            if (length < kOverlap && (tokenLengths_ >> length & 1u) != 0)
                judgeToken(window.substr(start, length), offset + start, sink);
            continue;
        }
        if ((byteClass & kMark) != 0 && (at == 0 || (classOf(at - 1) & kMarkAlphabet) == 0)) {
            std::size_t end = at + 1;
            while (end < size && end - at <= markedRunLength_ && (classOf(end) & kMarkAlphabet) != 0)
                ++end;
            const bool closed = end < size ? (classOf(end) & kMarkAlphabet) == 0 : last;
            const std::string_view code = window.substr(at, end - at);
            if (end - at == markedRunLength_ + 1 && closed &&
                codeRows()[static_cast<std::size_t>(*barcode_->code)].judge(code).valid())
                sink.found({offset + at, code, barcode_});
        }
        ++at;
    }
    return offset + (last ? size : at);
}

std::size_t IdentifierScanner::shortestFound() const {
    std::size_t shortest = tokenLengths_ != 0 ? static_cast<std::size_t>(std::countr_zero(tokenLengths_)) : kOverlap;
    if (barcode_ != nullptr) shortest = std::min(shortest, markedRunLength_ + 1);
    return std::max<std::size_t>(shortest, 1);
}

void IdentifierScanner::judgeToken(std::string_view token, std::uint64_t start, FoundSink& sink) const {
    if (token.size() == kPersonsLength && persons_ != nullptr) {
        const LayoutJudgement judgement = persons_->judge(token);
        if (judgement.valid()) {
            sink.found({start, token, kindOfRow(static_cast<int>(*judgement.layout))});
            return;
        }
    }
    for (std::size_t code = 0; code < codeRows().size(); ++code) {
        const CodeRow& row = codeRows()[code];
        if ((kinds_.codes >> code & 1u) != 0 && row.textShape.shape == FindShape::token && row.judge(token).valid()) {
            sink.found({start, token, kindOfCode(static_cast<int>(code))});
            return;
        }
    }
}

}  // namespace diradez
