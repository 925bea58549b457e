// Where a place of a stream of text stands: its line, from 1, and its column, 1 plus the
// characters before it on its line (a byte that is not well-formed UTF-8 counts as one).
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "diradez/utf8.h"

namespace diradez::cli {

class LinePosition {
public:
    // At the stream's start; or at `at`, a character's start, counting lines and columns from
    // there as if the stream began there, for after() to place.
    LinePosition() = default;
    explicit LinePosition(std::uint64_t at) : at_(at) {}

    // Counts on to `to`, a stream offset in window (which starts at offset) or at its end. A
    // character that starts before `to` is counted whole; the window must hold it, as a
    // scan's windows do for everything before where the scan stopped.
    void advance(std::string_view window, std::uint64_t offset, std::uint64_t to) {
        if (to <= at_) return;
        auto at = static_cast<std::size_t>(at_ - offset);
        const auto end = static_cast<std::size_t>(to - offset);
        const auto newlines = std::count(window.begin() + at, window.begin() + end, '\n');
        if (newlines > 0) {
            line_ += static_cast<std::uint64_t>(newlines);
            at = window.substr(0, end).rfind('\n') + 1;
            characters_ = 0;
        }
        while (at < end) {
            at += static_cast<unsigned char>(window[at]) < 0x80 ? 1 : characterLength(window.substr(at));
            ++characters_;
        }
        at_ = offset + at;
    }

    // Where `further` stands, a position counted from where this one stands: its lines go on
    // from this one's, and on its first line its characters too.
    LinePosition after(const LinePosition& further) const {
        LinePosition position;
        position.at_ = further.at_;
        position.line_ = line_ + further.line_ - 1;
        position.characters_ = further.line_ == 1 ? characters_ + further.characters_ : further.characters_;
        return position;
    }

    std::uint64_t line() const { return line_; }
    std::uint64_t column() const { return characters_ + 1; }

private:
    std::uint64_t at_ = 0;  // the stream offset counted up to: a character's start
    std::uint64_t line_ = 1;
    std::uint64_t characters_ = 0;  // on the line, before at_
};

}  // namespace diradez::cli
