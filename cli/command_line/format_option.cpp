/*
 * Builds the --format and --bom rows, whose callbacks write straight into the caller's variables,
 * and checks the two settings against each other. Those variables must outlive the returned
 * options. checkBom belongs after the whole command line is read, since --bom may come before the
 * --format it depends on.
 */
#include "command_line/format_option.h"

#include <string>
#include <vector>

#include "command_line/usage_error.h"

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
                // pickChoice throws before the assignment, so a bad word leaves format as it was.
                format = pickChoice<Format>("--format", list, value, "one of ", ", ");
            }};
}

Option bomOption(bool& bom) {
    return {.name = "--bom",
            .help = "start CSV output with a UTF-8 byte order mark (EF BB BF), so that spreadsheet programs read "
                    "its Chinese text as UTF-8; only with --format csv",
            .take = [&bom](const std::string&) { bom = true; }};
}

void checkBom(bool bom, Format format) {
    if (bom && format != Format::csv) {
        // Indexing by the enum's value needs kFormatNames to stand in the enum's order.
        const std::string_view name = kFormatNames[static_cast<std::size_t>(format)].first;
        throw UsageError("--bom goes with --format csv only, but the format is " + std::string(name));
    }
}

}  // namespace diradez::cli
