#include "output/format.h"

#include <string>

#include "command_line/usage_error.h"

namespace diradez::cli {

Format parseFormat(std::string_view value) {
    if (value == "text") return Format::text;
    if (value == "csv") return Format::csv;
    if (value == "json") return Format::json;
    throw UsageError("--format: '" + std::string(value) + "' is not one of text, csv, json");
}

}  // namespace diradez::cli
