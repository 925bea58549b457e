// Finding identifiers in text: every valid identifier of the kinds asked for that stands as a
// whole token, over UTF-8 bytes read in windows of any size, in memory that does not grow with
// the text.
//
// A token is a maximal run of ASCII letters and digits: every other byte separates tokens (CJK
// text, full-width characters, punctuation, '_', spaces), since Chinese text puts no space
// around a number (身分證A123456789號 holds one). A token is found when it is a valid identifier
// of an asked kind, judged as a check judges it (letters of persons' numbers in either case).
// A mobile barcode is found as '/' and seven characters of its alphabet with characters outside
// that alphabet (or the text's start or end) on both sides.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "diradez/identifier_table.h"

namespace diradez {

class LayoutChecker;

// The kinds a scan looks for: persons' rows (bit i for row i) and code rows (bit i for code i).
struct ScanKinds {
    unsigned rows = 0;
    unsigned codes = 0;
};

// The kinds of a comma list of check kinds' names ("any,business-number"). Throws
// std::invalid_argument with a message for a user: an unknown name, the desktop check (a check
// of typed input, not a kind of identifier) or a kind that cannot be told apart in text (every
// short number would be a donation code).
[[nodiscard]] ScanKinds scanKindsOf(std::string_view names);

// The kinds of the default check, any: every person's layout in use today.
[[nodiscard]] ScanKinds defaultScanKinds();

// Whether text can hold identifiers of the kind: neither the desktop check nor a kind too short
// to tell apart.
[[nodiscard]] bool isFindable(const CheckKind& kind);

// The names that scanKindsOf takes, joined by separator.
[[nodiscard]] std::string scanKindNames(std::string_view separator);

struct FoundIdentifier {
    std::uint64_t start = 0;   // the byte offset of its first byte in the text
    std::string_view text;     // as it stands, ASCII
    const GenerateKind* kind;  // its row: persons' or code
};

class FoundSink {
public:
    virtual void found(const FoundIdentifier& identifier) = 0;

protected:
    ~FoundSink() = default;
};

class IdentifierScanner {
public:
    // The bytes a window shares with the one before it (see scan).
    static constexpr std::size_t kOverlap = 32;

    explicit IdentifierScanner(ScanKinds kinds);

    // Scans a window of the text that starts at byte offset `offset`, reporting, in order, every
    // identifier that starts at or after `from` and before the offset returned, which is where
    // the next window's scan resumes. The next window must start one byte before that offset
    // (the byte that tells whether a token or barcode may start there), so it holds at most
    // kOverlap bytes of this one. The last window (`last`) reports everything to its end.
    // The first window starts at offset 0 with from 0. A whole text is one window:
    // scan(text, 0, 0, true, sink).
    std::uint64_t scan(std::string_view window,
                       std::uint64_t offset,
                       std::uint64_t from,
                       bool last,
                       FoundSink& sink) const;

    // The fewest bytes an identifier found takes (1 when no kind is asked for).
    [[nodiscard]] std::size_t shortestFound() const;

private:
    void judgeToken(std::string_view token, std::uint64_t start, FoundSink& sink) const;

    ScanKinds kinds_;
    std::array<unsigned char, 256> classes_;  // what each byte may be part of
    unsigned tokenLengths_ = 0;               // bit n: a token of n characters may be found
    const LayoutChecker* persons_ = nullptr;  // when persons' rows are asked for
    const GenerateKind* barcode_ = nullptr;   // the marked code's kind, when asked for
    std::size_t markedRunLength_ = 0;         // the characters after its mark
};

}  // namespace diradez
