// Where the check command reads its lines: standard input as a stream, read as it comes, or,
// when it is a regular file, read at any place by several threads at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "output/output.h"

namespace diradez::cli {

// Standard input for a LineReader. Before a read that may have to wait, what the output holds
// goes out, so that a user typing, or a slow producer, sees each verdict at once; a file or a
// fast pipe never waits, and its output still goes out in whole blocks.
class StandardInput {
public:
    explicit StandardInput(Output& output) : output_(output) {}

    // Up to size bytes; 0 at the end of the input. Throws std::system_error.
    std::size_t read(char* buffer, std::size_t size);

private:
    Output& output_;
};

// Bytes that any thread may read at any place.
class PlacedInput {
public:
    // Up to size bytes from offset; fewer only at the end. Throws std::system_error.
    virtual std::size_t readAt(char* buffer, std::size_t size, std::uint64_t offset) const = 0;

protected:
    ~PlacedInput() = default;
};

// Standard input when it is a regular file: its bytes from where it stands, read at given
// places, by any thread.
class InputFile final : public PlacedInput {
public:
    // Nothing when standard input is not a regular file.
    static std::optional<InputFile> ofStandardInput();

    // Where standard input stands, and how many bytes the file held after it when opened.
    std::uint64_t start() const { return start_; }
    std::uint64_t length() const { return length_; }

    // Up to size bytes from offset (counted from the start of the file); fewer only at the
    // file's end. Throws std::system_error.
    std::size_t readAt(char* buffer, std::size_t size, std::uint64_t offset) const override;

    // Leaves standard input standing at offset, as reading up to there would have, for what
    // reads it next. Throws std::system_error.
    void standAt(std::uint64_t offset) const;

private:
    InputFile(std::uint64_t start, std::uint64_t length) : start_(start), length_(length) {}

    std::uint64_t start_;
    std::uint64_t length_;
};

}  // namespace diradez::cli
