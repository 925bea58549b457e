// Scanning a regular file a piece at a time, on any thread. A piece is scanned with the few
// bytes around it that tell where its tokens begin and end, so the pieces of a file together
// find what one scan of it finds. Where each identifier stands is counted from the piece's
// start; the pieces before it give the rest (LinePosition::after), once they are done.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "diradez/identifier_scanner.h"
#include "finding/line_position.h"
#include "finding/scanned_file.h"

namespace diradez::cli {

struct FoundInPiece {
    FoundIdentifier identifier;  // its text stands in the scanner's buffer until its next scan
    LinePosition position;       // counted from the piece's start
};

struct PieceFound {
    std::vector<FoundInPiece> found;  // when positions are counted
    std::uint64_t count = 0;
    LinePosition end;  // the piece's end, counted from its start
};

class PieceScanner {
public:
    // The bytes past a piece's end that its scan reads: a piece that ends before its input's
    // end ends at least this far before it.
    static constexpr std::size_t kSlack = 4 + IdentifierScanner::kOverlap;

    // Without positions, only how many identifiers each piece holds is counted.
    PieceScanner(const IdentifierScanner& scanner, std::size_t pieceSize, bool positions);

    // What the bytes of the input from start to end hold: at most pieceSize of them, or up
    // to kSlack more in the input's last piece. A piece boundary that falls inside a character
    // moves on to its end, the same for the pieces on both sides. Throws std::system_error when
    // the input cannot be read, std::runtime_error when it became shorter.
    const PieceFound& scan(const ScannedInput& input, std::uint64_t start, std::uint64_t end);

    // The memory of a scanner of pieces of this size, at most.
    static std::size_t memoryOf(const IdentifierScanner& scanner, std::size_t pieceSize);

private:
    const IdentifierScanner& scanner_;
    const bool positions_;
    std::unique_ptr<char[]> buffer_;
    PieceFound found_;
};

}  // namespace diradez::cli
