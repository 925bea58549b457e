// Scanning one input of find or mask: a file by its name, or standard input as "-".
#pragma once

#include <cstdint>
#include <string>

#include "finding/text_scan.h"

namespace diradez::cli {

// How find and mask name standard input.
inline constexpr std::string_view kStandardInputName = "-";

// Scans the input named; returns its length. Throws std::runtime_error when it cannot be read,
// or when it is the file standard output writes to (the run would read its own output).
std::uint64_t scanInput(const std::string& name, const IdentifierScanner& scanner, ScanHandler& handler);

}  // namespace diradez::cli
