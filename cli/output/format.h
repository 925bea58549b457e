// The output formats every command offers.
#pragma once

#include <string_view>

namespace diradez::cli {

// text: tab-separated lines; csv: a header, then rows; json: one JSON object per line.
enum class Format { text, csv, json };

// The format named by --format's value. UsageError for any other name.
Format parseFormat(std::string_view value);

}  // namespace diradez::cli
