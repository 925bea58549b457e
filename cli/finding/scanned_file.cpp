#include "finding/scanned_file.h"

#include <stdexcept>

#include "platform/named_file.h"
#include "platform/platform.h"

namespace diradez::cli {
namespace {

[[noreturn]] void refuseOutput(const std::string& name) {
    throw std::runtime_error(name + ": standard output writes to this file; write to another file");
}

}  // namespace

std::uint64_t scanInput(const std::string& name, const IdentifierScanner& scanner, ScanHandler& handler) {
    if (name == kStandardInputName) {
        if (inputIsOutput()) refuseOutput("standard input");
        return scanStream(scanner, readInput, handler);
    }
    NamedFile file(name);
    if (file.isStandardOutput()) refuseOutput(name);
    return scanStream(
        scanner, [&](char* buffer, std::size_t size) { return file.read(buffer, size); }, handler);
}

}  // namespace diradez::cli
