// The layouts as values of --kind, for generate and check alike: each named by the rules
// library's layoutName and told in a few words.
#pragma once

#include "command_line/option_table.h"
#include "diradez/layout.h"

namespace diradez::cli {

// The layout as a choice of --kind: "national: the national identification number, 1 (male)
// or 2 (female) in position 2".
Choice layoutChoice(Layout layout, bool isDefault = false);

}  // namespace diradez::cli
