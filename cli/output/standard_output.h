// The program's standard output: the block buffer that writes to it, and a text written at once.
#pragma once

#include <string_view>

#include "output/output.h"

namespace diradez::cli {

// An Output that writes its blocks to standard output.
Output standardOutput();

// Writes text to standard output at once, as help texts go.
void print(std::string_view text);

}  // namespace diradez::cli
