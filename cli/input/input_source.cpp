/*
 * Ties the input classes to the platform's calls on standard input, by stream or by offset.
 */
#include "input/input_source.h"

#include "platform/platform.h"

namespace diradez::cli {

std::optional<InputFile> InputFile::ofStandardInput() {
    const std::optional<RegularInput> input = regularStandardInput();
    // A position past the end would wrap the unsigned subtraction below; one right at the end
    // gives a length of 0.
    if (!input || input->position > input->size) return std::nullopt;
    return InputFile(input->position, input->size - input->position);
}

std::size_t InputFile::readAt(char* buffer, std::size_t size, std::uint64_t offset) const {
    return readStandardInputAt(buffer, size, offset);
}

void InputFile::standAt(std::uint64_t offset) const {
    setStandardInputPosition(offset);
}

std::size_t StandardInput::read(char* buffer, std::size_t size) {
    if (!output_.empty() && inputMayWait()) output_.flush();
    return readInput(buffer, size);
}

}  // namespace diradez::cli
