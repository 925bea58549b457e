/*
 * Completes a command's options with the shared --help row, and joins the words of choices for
 * messages.
 */
#include "command_line/option_table.h"

namespace diradez::cli {

std::vector<Option> commandOptions(const CommandTable& command, std::function<void()> onHelp) {
    // A copy, so the table itself never gains the --help row.
    std::vector<Option> options = command.options;
    options.push_back({.name = "--help",
                       .shortName = "-h",
                       .help = "describe the command",
                       .take = [onHelp = std::move(onHelp)](const std::string&) {
                           // onHelp is empty by default, and calling an empty std::function would
                           // throw.
                           if (onHelp) onHelp();
                       }});
    return options;
}

std::string wordsOf(std::span<const Choice> choices, std::string_view lastSeparator) {
    std::vector<std::string_view> words;
    for (const Choice& choice : choices) {
        words.push_back(choice.word);
        if (!choice.alias.empty()) words.push_back(choice.alias);
    }
    std::string list;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // lastSeparator stands before the final word only: 1, male, 2 with " or " gives "1, male
        // or 2".
        if (i > 0) list += i + 1 == words.size() ? lastSeparator : std::string_view(", ");
        list += words[i];
    }
    return list;
}

}  // namespace diradez::cli
