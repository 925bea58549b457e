#include "finding/piece_scan.h"

#include <algorithm>
#include <stdexcept>

namespace diradez::cli {
namespace {

bool continuesACharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The first place at or after `at` in bytes that no character straddles: a byte that continues
// none, or the fourth of a run of bytes that do (a character is at most four bytes long, so
// none that starts before the run reaches past it, and none starts inside it).
std::size_t characterBoundary(std::string_view bytes, std::size_t at) {
    const std::size_t most = std::min(at + 3, bytes.size());
    while (at < most && continuesACharacter(bytes[at]))
        ++at;
    return at;
}

class FoundList final : public FoundSink {
public:
    FoundList(PieceFound& piece, bool positions, std::string_view window, std::uint64_t offset)
        : piece_(piece), positions_(positions), window_(window), offset_(offset) {}

    void found(const FoundIdentifier& identifier) override {
        ++piece_.count;
        if (!positions_) return;
        // The piece's end is counted on as the scan goes, to each identifier, and at last to the end.
        piece_.end.advance(window_, offset_, identifier.start);
        piece_.found.push_back({identifier, piece_.end});
    }

private:
    PieceFound& piece_;
    bool positions_;
    std::string_view window_;
    std::uint64_t offset_;
};

}  // namespace

PieceScanner::PieceScanner(const IdentifierScanner& scanner, std::size_t pieceSize, bool positions)
    : scanner_(scanner), positions_(positions), buffer_(new char[1 + pieceSize + kSlack]) {}

std::size_t PieceScanner::memoryOf(const IdentifierScanner& scanner, std::size_t pieceSize) {
    // An identifier found takes its bytes and one byte apart from the next.
    return 1 + pieceSize + kSlack + pieceSize / (scanner.shortestFound() + 1) * sizeof(FoundInPiece);
}

const PieceFound& PieceScanner::scan(const ScannedInput& input, std::uint64_t start, std::uint64_t end) {
    const ScannedInput::Places& places = *input.places();
    const bool first = start == places.start;
    const bool last = end == places.end;
    // The byte before the piece tells whether a token goes on into it.
    const std::uint64_t readFrom = first ? start : start - 1;
    const std::uint64_t readTo = last ? end : end + kSlack;
    const auto want = static_cast<std::size_t>(readTo - readFrom);
    if (input.readAt(buffer_.get(), want, readFrom) != want)
        throw std::runtime_error(input.name() + ": became shorter while it was read");
    const std::string_view bytes(buffer_.get(), want);

    const std::uint64_t from = first ? start : readFrom + characterBoundary(bytes, 1);
    const std::uint64_t to = last ? end : readFrom + characterBoundary(bytes, static_cast<std::size_t>(end - readFrom));
    // A window that is not the last reports what starts up to kOverlap - 1 bytes before its end.
    const std::string_view window =
        last ? bytes : bytes.substr(0, static_cast<std::size_t>(to - readFrom) + IdentifierScanner::kOverlap - 1);

    found_.found.clear();
    found_.count = 0;
    found_.end = LinePosition(from);
    FoundList list(found_, positions_, window, readFrom);
    scanner_.scan(window, readFrom, from, last, list);
    if (positions_) found_.end.advance(window, readFrom, to);
    return found_;
}

}  // namespace diradez::cli
