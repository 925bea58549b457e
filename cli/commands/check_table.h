// check's command line: what a run is asked for, and the table of options that sets it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "checking/check_settings.h"
#include "command_line/option_table.h"

namespace diradez::cli {

struct CheckRequest {
    CheckSettings settings;
    bool progress = false;
    bool bom = false;  // a byte order mark before CSV
    std::optional<unsigned> threads;  // nothing: one per core, at most a few
    std::vector<std::string> texts;  // the operands; none: standard input
};

// check's table; its options and operands fill request.
CommandTable checkTable(CheckRequest& request);

// Calls show with check's table, for the texts written from it.
void describeCheck(const std::function<void(const CommandTable&)>& show);

}  // namespace diradez::cli
