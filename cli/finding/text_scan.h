// Scanning a stream of text for identifiers: reads it in blocks, keeps the few bytes each scan
// shares with the next, and hands each block with the identifiers found in it to a handler, in
// order. Memory stays one block, whatever the stream holds (a file without a newline too).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "diradez/identifier_scanner.h"

namespace diradez::cli {

class ScanHandler {
public:
    // The text from offset (bytes of the stream) in window; everything before passedTo has been
    // scanned, and found holds what starts there, in order. The next window starts at or before
    // passedTo, where the last one's bytes continue.
    virtual void window(std::string_view window,
                        std::uint64_t offset,
                        std::uint64_t passedTo,
                        std::span<const FoundIdentifier> found) = 0;

protected:
    ~ScanHandler() = default;
};

// Up to size bytes of the stream into buffer; 0 at its end. May throw.
using StreamRead = std::function<std::size_t(char* buffer, std::size_t size)>;

// Scans the whole stream; the last window's passedTo is the stream's length, which it returns.
std::uint64_t scanStream(const IdentifierScanner& scanner, const StreamRead& read, ScanHandler& handler);

}  // namespace diradez::cli
