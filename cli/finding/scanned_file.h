// One input of find or mask, open: a file by its name, or standard input as "-". A regular file
// may also be read at any place, so that several threads can scan it a piece each.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "finding/text_scan.h"
#include "platform/named_file.h"

namespace diradez::cli {

// How find and mask name standard input.
inline constexpr std::string_view kStandardInputName = "-";

class ScannedInput {
public:
    // Where a regular file's bytes for the scan are: from start (where standard input stands)
    // to end, both counted from the file's start.
    struct Places {
        std::uint64_t start = 0;
        std::uint64_t end = 0;
    };

    // Opens the input named. Throws std::runtime_error when it cannot be opened, or when it is
    // the file standard output writes to (the run would read its own output).
    explicit ScannedInput(const std::string& name);

    const std::string& name() const { return name_; }

    // The input's places when it is a regular file; nothing for a pipe or a terminal.
    const std::optional<Places>& places() const { return places_; }

    // Up to size bytes from offset, of an input with places; fewer only at the file's end.
    // Any thread may read at once. Throws std::system_error.
    std::size_t readAt(char* buffer, std::size_t size, std::uint64_t offset) const;

    // Scans the whole input from where it stands, as a stream; returns its length. Throws
    // std::runtime_error when it cannot be read.
    std::uint64_t scan(const IdentifierScanner& scanner, ScanHandler& handler);

private:
    std::string name_;
    std::optional<NamedFile> file_;  // nothing: standard input
    std::optional<Places> places_;
};

}  // namespace diradez::cli
