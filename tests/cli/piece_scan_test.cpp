// A file scanned a piece at a time, as find's threads scan it, finds what one scan of it finds,
// where one scan finds it, whatever the pieces' size.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "finding/input_jobs.h"
#include "finding/piece_scan.h"

namespace diradez::cli::testing {
namespace {

namespace fs = std::filesystem;

// Where an identifier stands: its byte, line, column and kind.
using Place = std::tuple<std::uint64_t, std::uint64_t, std::uint64_t, std::string_view>;

class Collect final : public FoundSink {
public:
    void found(const FoundIdentifier& identifier) override { list.push_back(identifier); }
    std::vector<FoundIdentifier> list;
};

std::vector<Place> placesInOneScan(const IdentifierScanner& scanner, std::string_view text) {
    Collect found;
    scanner.scan(text, 0, 0, true, found);
    std::vector<Place> places;
    LinePosition position;
    for (const FoundIdentifier& identifier : found.list) {
        position.advance(text, 0, identifier.start);
        places.emplace_back(identifier.start, position.line(), position.column(), identifier.kind->name);
    }
    return places;
}

std::vector<Place> placesInPieces(const IdentifierScanner& scanner, const std::string& file, std::size_t pieceSize) {
    const std::vector<std::string> names = {file};
    InputJobs jobs(names, pieceSize);
    PieceScanner pieces(scanner, pieceSize, true);
    std::vector<Place> places;
    LinePosition carried;
    for (InputJob job; jobs.claim(job);) {
        const PieceFound& piece = pieces.scan(*job.input->opened, job.start, job.end);
        for (const FoundInPiece& found : piece.found) {
            const LinePosition position = carried.after(found.position);
            places.emplace_back(found.identifier.start, position.line(), position.column(),
                                found.identifier.kind->name);
        }
        carried = carried.after(piece.end);
    }
    return places;
}

TEST(PieceScan, FindsWhatOneScanFindsForEveryPieceSize) {
    // Identifiers at the start, across lines and at the end; characters of two to four bytes,
    // runs of bytes that are no UTF-8, a token too long to be one, and a barcode's edges.
    const std::string text =
        "A123456789 身分證A800000014號\n"
        "\x80\x80\x80\x80\x80\xff 04595252 𠀋/ABC1234 x/ABC12345 " +
        std::string(70, 'Z') +
        "A123456789\n"
        "\n"
        "é04595252é,a123456789,\xe8\xb3 /ABC1234\n"
        "AB12345678901234 A123456789";
    const IdentifierScanner scanner(scanKindsOf("any,business-number,mobile-barcode,citizen-certificate"));
    const fs::path file = fs::temp_directory_path() / ("diradez-piece-scan-" + std::to_string(std::random_device{}()));
    std::ofstream(file, std::ios::binary) << text;
    const std::vector<Place> expected = placesInOneScan(scanner, text);
    ASSERT_EQ(expected.size(), 9u);
    for (std::size_t pieceSize = 1; pieceSize <= text.size(); ++pieceSize)
        EXPECT_EQ(placesInPieces(scanner, file.string(), pieceSize), expected) << "pieces of " << pieceSize;
    fs::remove(file);
}

}  // namespace
}  // namespace diradez::cli::testing
