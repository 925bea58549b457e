#include "command_line/command_line.h"

#include "command_line/arguments.h"
#include "output/standard_output.h"

namespace diradez::cli {

bool readCommandLine(const CommandLine& line, std::vector<std::string> arguments, Format& format) {
    for (Arguments args(std::string(line.command), std::move(arguments)); !args.done();) {
        if (!args.atOption()) {
            if (line.operands == nullptr) args.rejectOperand();
            line.operands->push_back(args.takeOperand());
            continue;
        }
        const std::string_view name = args.optionName();
        if (name == "--help") {
            args.takeFlag();
            print(line.help);
            return false;
        }
        if (name == "--format") {
            format = parseFormat(args.takeValue());
            continue;
        }
        const Option* option = nullptr;
        for (const Option& candidate : line.options) {
            if (candidate.name == name) option = &candidate;
        }
        if (option == nullptr) args.rejectOption();
        if (option->flag) {
            args.takeFlag();
            option->take({});
        } else {
            option->take(args.takeValue());
        }
    }
    return true;
}

}  // namespace diradez::cli
