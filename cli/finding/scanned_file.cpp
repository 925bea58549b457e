#include "finding/scanned_file.h"

#include <stdexcept>

#include "platform/platform.h"

namespace diradez::cli {
namespace {

[[noreturn]] void refuseOutput(const std::string& name) {
    throw std::runtime_error(name + ": standard output writes to this file; write to another file");
}

}  // namespace

ScannedInput::ScannedInput(const std::string& name) : name_(name) {
    if (name == kStandardInputName) {
        if (inputIsOutput()) refuseOutput("standard input");
        if (const std::optional<RegularInput> input = regularStandardInput(); input && input->position <= input->size)
            places_ = Places{input->position, input->size};
        return;
    }
    file_.emplace(name);
    if (file_->isStandardOutput()) refuseOutput(name);
    if (const std::optional<std::uint64_t> length = file_->regularLength()) places_ = Places{0, *length};
}

std::size_t ScannedInput::readAt(char* buffer, std::size_t size, std::uint64_t offset) const {
    return file_ ? file_->readAt(buffer, size, offset) : readStandardInputAt(buffer, size, offset);
}

std::uint64_t ScannedInput::scan(const IdentifierScanner& scanner, ScanHandler& handler) {
    if (!file_) return scanStream(scanner, readInput, handler);
    return scanStream(
        scanner, [&](char* buffer, std::size_t size) { return file_->read(buffer, size); }, handler);
}

}  // namespace diradez::cli
