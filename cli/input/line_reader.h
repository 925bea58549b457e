// An input line by line, read in fixed-size chunks, whatever the lengths of its lines.
//
// A line ends at \n or at the end of the input; a \r right before its end is dropped. Lines of
// up to kWholeLineLimit bytes reach the sink whole. A longer line is never kept whole: the
// sink gets its first bytes, then the rest in pieces as they are read, then its end, so memory
// stays flat whatever the input holds. Which way a line goes depends on its length alone,
// never on where the reads happened to split the input.
//
// The input provides:
//   std::size_t read(char* buffer, std::size_t size);  // up to size bytes; 0 at its end
//
// The sink provides:
//   void line(std::string_view line);
//   void longLineStart(std::string_view head);   // more than kWholeLineLimit bytes
//   void longLinePart(std::string_view part);
//   void longLineEnd();
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace diradez::cli {

// Bit i is set when block[i] is \n, for the 64 bytes from block. Finding every \n of a block
// at once costs far less than a search per line when lines are short.
inline std::uint64_t newlineMask(const char* block) {
#ifdef __SSE2__
    const __m128i newline = _mm_set1_epi8('\n');
    std::uint64_t mask = 0;
    for (int i = 0; i < 4; ++i) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * i));
        mask |= std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, newline)))}
                << (16 * i);
    }
    return mask;
#else
    std::uint64_t mask = 0;
    for (int i = 0; i < 64; ++i)
        mask |= std::uint64_t{block[i] == '\n'} << i;
    return mask;
#endif
}

class LineReader {
public:
    static constexpr std::size_t kChunkSize = std::size_t{1} << 20;
    static constexpr std::size_t kWholeLineLimit = std::size_t{64} << 10;

    // The bytes past a piece's end that must be readable for passWholeLines: it scans in
    // blocks, and ignores what lies past the end.
    static constexpr std::size_t kBlockSize = 64;

    // The chunk has room for one more block than it reads, so its last block can be scanned
    // whole; the bytes past what was read are masked off.
    LineReader() : chunk_(new char[kChunkSize + kBlockSize]()) {}

    template <typename Sink, typename Input>
    void run(Sink& sink, Input& input);

    // Every line of bytes that hold only whole lines: each ends at a \n, but the last may end
    // at the end of the input. Each line goes to the sink as run would pass it.
    template <typename Sink>
    static void passWholeLines(std::string_view bytes, Sink& sink) {
        const char* const end = bytes.data() + bytes.size();
        const char* const rest = passEndedLines(bytes.data(), end, sink);
        if (rest != end)
            passLine(withoutCarriageReturn(std::string_view(rest, static_cast<std::size_t>(end - rest))), sink);
    }

private:
    static std::string_view withoutCarriageReturn(std::string_view line) {
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    }

    // A line read whole, which goes to the sink whole or as a long line by its length.
    template <typename Sink>
    static void passLine(std::string_view line, Sink& sink) {
        if (line.size() <= kWholeLineLimit) {
            sink.line(line);
        } else {
            sink.longLineStart(line);
            sink.longLineEnd();
        }
    }

    // The lines from next that end at a \n before end; returns where the unended rest starts.
    template <typename Sink>
    static const char* passEndedLines(const char* next, const char* end, Sink& sink);

    // A part of a line whose end has not been read yet.
    template <typename Sink>
    void continueLine(std::string_view part, Sink& sink);

    // The last part of a line begun in an earlier chunk.
    template <typename Sink>
    void finishLine(std::string_view part, Sink& sink);

    // A long line's part, holding back a \r at its end until it is known not to end the line.
    template <typename Sink>
    void passLongPart(std::string_view part, Sink& sink);

    std::unique_ptr<char[]> chunk_;
    std::string carry_;  // the start of the current line, while it is short enough to keep
    bool inLongLine_ = false;
    bool heldReturn_ = false;
};

template <typename Sink, typename Input>
void LineReader::run(Sink& sink, Input& input) {
    while (const std::size_t size = input.read(chunk_.get(), kChunkSize)) {
        const char* next = chunk_.get();
        const char* const end = next + size;
        if (inLongLine_ || !carry_.empty()) {
            const auto* newline = static_cast<const char*>(std::memchr(next, '\n', size));
            if (newline == nullptr) {
                continueLine(std::string_view(next, size), sink);
                continue;
            }
            finishLine(std::string_view(next, static_cast<std::size_t>(newline - next)), sink);
            next = newline + 1;
        }
        next = passEndedLines(next, end, sink);
        if (next != end) continueLine(std::string_view(next, static_cast<std::size_t>(end - next)), sink);
    }
    if (inLongLine_) {
        finishLine({}, sink);
    } else if (!carry_.empty()) {
        passLine(withoutCarriageReturn(carry_), sink);
        carry_.clear();
    }
}

template <typename Sink>
const char* LineReader::passEndedLines(const char* next, const char* end, Sink& sink) {
    for (const char* block = next; block < end; block += kBlockSize) {
        std::uint64_t newlines = newlineMask(block);
        if (const auto left = static_cast<std::size_t>(end - block); left < kBlockSize) {
            newlines &= (std::uint64_t{1} << left) - 1;
        }
        for (; newlines != 0; newlines &= newlines - 1) {
            const char* newline = block + std::countr_zero(newlines);
            passLine(withoutCarriageReturn(std::string_view(next, static_cast<std::size_t>(newline - next))), sink);
            next = newline + 1;
        }
    }
    return next;
}

template <typename Sink>
void LineReader::continueLine(std::string_view part, Sink& sink) {
    if (inLongLine_) {
        passLongPart(part, sink);
        return;
    }
    carry_.append(part);
    if (withoutCarriageReturn(carry_).size() <= kWholeLineLimit) return;
    inLongLine_ = true;
    heldReturn_ = carry_.back() == '\r';
    sink.longLineStart(withoutCarriageReturn(carry_));
    carry_.clear();
}

template <typename Sink>
void LineReader::finishLine(std::string_view part, Sink& sink) {
    if (!inLongLine_) {
        carry_.append(part);
        passLine(withoutCarriageReturn(carry_), sink);
        carry_.clear();
        return;
    }
    // A held \r is the line's own when anything follows it, even the \r that ends the line.
    if (heldReturn_ && !part.empty()) sink.longLinePart("\r");
    part = withoutCarriageReturn(part);
    if (!part.empty()) sink.longLinePart(part);
    heldReturn_ = false;
    inLongLine_ = false;
    sink.longLineEnd();
}

template <typename Sink>
void LineReader::passLongPart(std::string_view part, Sink& sink) {
    if (part.empty()) return;
    if (heldReturn_) sink.longLinePart("\r");
    heldReturn_ = part.back() == '\r';
    if (heldReturn_) part.remove_suffix(1);
    if (!part.empty()) sink.longLinePart(part);
}

}  // namespace diradez::cli
