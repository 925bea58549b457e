// generate's command line: what a run is asked for, and the table of options that sets it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "command_line/option_table.h"
#include "diradez/numbers/generate_options.h"
#include "output/format.h"

namespace diradez::cli {

struct GenerateSettings {
    numbers::GenerateOptions run;
    Format format = Format::text;
    std::optional<std::uint32_t> seed;  // nothing: seeded from the clock
    std::optional<unsigned> threads;    // nothing: one per core, at most a few
    bool progress = false;
    bool bom = false;  // a byte order mark before CSV
};

// generate's table; its options set settings.
CommandTable generateTable(GenerateSettings& settings);

// Calls show with generate's table, for the texts written from it.
void describeGenerate(const std::function<void(const CommandTable&)>& show);

}  // namespace diradez::cli
