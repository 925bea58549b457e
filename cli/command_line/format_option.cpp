#include "command_line/format_option.h"

#include <vector>

namespace diradez::cli {

Option formatOption(Format& format, const std::array<std::string_view, kFormatCount>& meanings) {
    std::vector<ValuedChoice<Format>> list;
    for (std::size_t i = 0; i < kFormatNames.size(); ++i)
        list.push_back({{kFormatNames[i].first, "", meanings[i], kFormatNames[i].second == Format::text},
                        kFormatNames[i].second});
    return {.name = "--format",
            .value = "F",
            .help = "{choices}",
            .choices = choicesOf<Format>(list),
            .take = [&format, list](const std::string& value) {
                format = pickChoice<Format>("--format", list, value, "one of ", ", ");
            }};
}

}  // namespace diradez::cli
