#include "command_line/format_option.h"

namespace diradez::cli {

Option formatOption(Format& format, const std::array<std::string_view, kFormatCount>& meanings) {
    std::vector<Choice> choices;
    for (std::size_t i = 0; i < kFormatNames.size(); ++i)
        choices.push_back({kFormatNames[i].first, "", meanings[i], kFormatNames[i].second == Format::text});
    return {"--format", "", "F", "{choices}", choices, {}, false,
            [&format](const std::string& value) { format = parseFormat(value); }};
}

}  // namespace diradez::cli
