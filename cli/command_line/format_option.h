// --format, which every command takes: the formats named once, in output/format.h, with what
// each one writes in the command.
#pragma once

#include <array>
#include <string_view>

#include "command_line/option_table.h"
#include "output/format.h"

namespace diradez::cli {

// The --format option that sets format. meanings: what text, csv and json write, in that
// order; all empty when the command's help tells it elsewhere.
Option formatOption(Format& format, const std::array<std::string_view, kFormatCount>& meanings);

}  // namespace diradez::cli
