/*
 * Prints the region table in the chosen format, one row per region. The options fill a format and
 * a byte order mark flag, which are checked together before anything is written; the mark, the
 * header and the rows then go to one output in that order.
 */
#include "commands/regions_command.h"

#include <string_view>

#include "command_line/command_line.h"
#include "command_line/format_option.h"
#include "diradez/region.h"
#include "output/row_writer.h"
#include "output/standard_output.h"

namespace diradez::cli {
namespace {

constexpr std::string_view kAbout = R"(Lists the 26 regions in list order: index, list text, letter and two-digit
region code.)";

// The options store into format and bom by reference, so both must outlive the table.
CommandTable regionsTable(Format& format, bool& bom) {
    return {"regions",
            kAbout,
            "",
            "",
            {formatOption(format, {"0<tab>台北市(A)<tab>A<tab>10", "a header index,name,letter,code, then one row per region",
                                   R"json({"index":0,"name":"台北市(A)","letter":"A","code":"10"} per line)json"}),
             bomOption(bom)}};
}

void writeRegions(Format format, Output& output) {
    // The column order here is what the numbers 0 to 3 in the field calls below refer to; a new
    // column must change both.
    RowWriter rows(format, {{"index"}, {"name"}, {"letter"}, {"code"}}, output);
    rows.writeHeader();
    int index = 0;
    for (const Region& region : regionTable()) {
        // Two digit characters without a terminating zero, so the view below takes its length from
        // sizeof: tens 1 and units 0 give the text 10.
        const char code[] = {static_cast<char>('0' + region.code.tens), static_cast<char>('0' + region.code.units)};
        rows.numberField(0, std::to_string(index++));
        rows.field(1, region.listText);
        rows.plainField(2, std::string_view(&region.letter, 1));
        rows.plainField(3, std::string_view(code, sizeof code));
        rows.endRow();
    }
}

}  // namespace

int runRegions(std::vector<std::string> arguments) {
    Format format = Format::text;
    bool bom = false;
    if (!readCommandLine(regionsTable(format, bom), std::move(arguments))) return 0;
    checkBom(bom, format);
    Output output = standardOutput();
    // Readers recognize a byte order mark only at the very start, so it goes before the header.
    if (bom) output.append(kByteOrderMark);
    writeRegions(format, output);
    output.flush();
    return 0;
}

void describeRegions(const std::function<void(const CommandTable&)>& show) {
    Format format = Format::text;
    bool bom = false;
    show(regionsTable(format, bom));
}

}  // namespace diradez::cli
