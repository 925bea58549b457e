#include "output/format.h"

#include <string>

#include "command_line/usage_error.h"

namespace diradez::cli {

Format parseFormat(std::string_view value) {
    std::string names;
    for (const auto& [name, format] : kFormatNames) {
        if (name == value) return format;
        names += (names.empty() ? "" : ", ") + std::string(name);
    }
    throw UsageError("--format: '" + std::string(value) + "' is not one of " + names);
}

}  // namespace diradez::cli
