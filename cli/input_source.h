// Where the check command reads its lines: standard input as a stream, read as it comes.
#pragma once

#include <cstddef>

#include "output.h"

namespace diradez::cli {

// Whether a read of standard input may have to wait for more: a terminal, or a pipe with
// nothing in it yet. A file, or a pipe that holds data or has ended, answers at once.
bool inputMayWait();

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

}  // namespace diradez::cli
