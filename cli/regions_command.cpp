#include "regions_command.h"

#include <string_view>

#include "arguments.h"
#include "diradez/region.h"
#include "format.h"
#include "output.h"
#include "text_escape.h"

namespace diradez::cli {
namespace {

constexpr std::string_view kHelp = R"help(Usage: diradez-cli regions [--format text|csv|json]

Lists the 26 regions in list order: index, list text, letter and two-digit region code.

  text  0<tab>台北市(A)<tab>A<tab>10
  csv   a header index,name,letter,code, then one row per region
  json  {"index":0,"name":"台北市(A)","letter":"A","code":"10"} per line
)help";

void writeRegions(Format format, Output& output) {
    if (format == Format::csv) output.append("index,name,letter,code\n");
    int index = 0;
    for (const Region& region : regionTable()) {
        const std::string number = std::to_string(index++);
        const char code[] = {static_cast<char>('0' + region.code.tens), static_cast<char>('0' + region.code.units)};
        const std::string_view codeText(code, sizeof code);
        switch (format) {
            case Format::text:
            case Format::csv: {
                const char separator = format == Format::text ? '\t' : ',';
                output.append(number);
                output.append(separator);
                output.append(region.listText);
                output.append(separator);
                output.append(region.letter);
                output.append(separator);
                output.append(codeText);
                break;
            }
            case Format::json:
                output.append("{\"index\":");
                output.append(number);
                output.append(",\"name\":");
                appendJsonString(region.listText, output);
                output.append(",\"letter\":\"");
                output.append(region.letter);
                output.append("\",\"code\":\"");
                output.append(codeText);
                output.append("\"}");
                break;
        }
        output.append('\n');
    }
}

}  // namespace

int runRegions(std::vector<std::string> arguments) {
    Format format = Format::text;
    for (Arguments args("regions", std::move(arguments)); !args.done();) {
        if (!args.atOption()) args.rejectOperand();
        const std::string_view name = args.optionName();
        if (name == "--help") {
            args.takeFlag();
            print(kHelp);
            return 0;
        }
        if (name == "--format") {
            format = parseFormat(args.takeValue());
        } else {
            args.rejectOption();
        }
    }
    Output output;
    writeRegions(format, output);
    output.flush();
    return 0;
}

}  // namespace diradez::cli
