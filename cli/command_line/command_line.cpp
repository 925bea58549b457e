#include "command_line/command_line.h"

#include "command_line/arguments.h"
#include "command_line/help_text.h"
#include "output/standard_output.h"

namespace diradez::cli {

bool readCommandLine(const CommandTable& table, std::vector<std::string> arguments) {
    for (Arguments args(std::string(table.name), std::move(arguments)); !args.done();) {
        if (!args.atOption()) {
            if (table.operandList == nullptr) args.rejectOperand();
            table.operandList->push_back(args.takeOperand());
            continue;
        }
        const std::string_view name = args.optionName();
        if (name == "--help" || name == "-h") {
            args.takeFlag();
            print(commandHelp(table));
            return false;
        }
        const Option* option = nullptr;
        for (const Option& candidate : table.options) {
            if (candidate.name == name) option = &candidate;
        }
        if (option == nullptr) args.rejectOption();
        if (option->isFlag()) {
            args.takeFlag();
            option->take({});
        } else {
            option->take(args.takeValue());
        }
    }
    return true;
}

}  // namespace diradez::cli
