/*
 * Drives Arguments to its end against the rows of commandOptions, handing each value to the
 * matching row's callback in command-line order. A repeated option therefore runs its callback
 * again, and when a UsageError is thrown, the callbacks of earlier options have already run.
 */
#include "command_line/command_line.h"

#include "command_line/arguments.h"
#include "command_line/help_text.h"
#include "command_line/whole_number.h"
#include "output/standard_output.h"

namespace diradez::cli {

bool readCommandLine(const CommandTable& table, std::vector<std::string> arguments) {
    bool helpAsked = false;
    const std::vector<Option> options = commandOptions(table, [&] { helpAsked = true; });
    for (Arguments args(std::string(table.name), std::move(arguments)); !args.done();) {
        if (!args.atOption()) {
            // rejectOperand throws, so operandList is not null below.
            if (table.operandList == nullptr) args.rejectOperand();
            table.operandList->push_back(args.takeOperand());
            continue;
        }
        const std::string_view name = args.optionName();
        const Option* option = nullptr;
        for (const Option& candidate : options) {
            if (candidate.name == name || (!candidate.shortName.empty() && candidate.shortName == name))
                option = &candidate;
        }
        if (option == nullptr) args.rejectOption();
        if (option->isFlag()) {
            // Taken before the callback runs, so that --help=x is refused without any effect.
            args.takeFlag();
            option->take({});
        } else if (option->range) {
            // The range is checked here, so takeNumber sees only values from min to max; take is
            // not called for such an option.
            const std::string value = args.takeValue();
            option->takeNumber(parseWholeNumber(option->name, value, option->range->min, option->range->max));
        } else {
            option->take(args.takeValue());
        }
    }
    // The whole line is read first, so that a mistake beside --help is still told.
    if (helpAsked) print(commandHelp(table));
    return !helpAsked;
}

}  // namespace diradez::cli
