/*
 * Fills a bash completion template with words and case branches taken from the program's tables.
 * Each marker in the template names a piece, and the function passed to fillTemplate builds it by
 * going through the commands and having each one show its option table. What a piece needs is
 * copied into strings during that call, since a command's table may end with it.
 */
#include "docs/bash_completion.h"

#include <stdexcept>

#include "docs/template_markers.h"

namespace diradez::cli {
namespace {

constexpr std::string_view kMarker = "    # generated: ";

// Words joined by spaces. None of the program's words holds a space or a shell character.
template <typename Words>
std::string spaced(const Words& words) {
    std::string out;
    for (const auto& word : words) {
        if (!out.empty()) out += ' ';
        out += word;
    }
    return out;
}

// Short names such as -h are left out, so completion proposes the long form.
std::vector<std::string> longNames(const std::vector<Option>& options) {
    std::vector<std::string> names;
    for (const Option& option : options)
        names.emplace_back(option.name);
    return names;
}

// The words an option's value completes to: its choices, their aliases, then its other words.
std::vector<std::string> valueWords(const Option& option) {
    std::vector<std::string> words;
    for (const Choice& choice : option.choices) {
        words.emplace_back(choice.word);
        if (!choice.alias.empty()) words.emplace_back(choice.alias);
    }
    words.insert(words.end(), option.moreWords.begin(), option.moreWords.end());
    return words;
}

// One case branch for each option of each command that passes the test, its body written by
// write: "    generate:--kind) BODY ;;".
template <typename Test, typename Write>
std::string optionBranches(const ProgramTable& program, Test test, Write write) {
    std::string out;
    for (const ProgramCommand& command : program.commands) {
        // The callback appends to out by reference, so describe has to call it before returning;
        // the branches come out in the order of the commands and of their options.
        command.describe([&](const CommandTable& table) {
            for (const Option& option : commandOptions(table)) {
                if (test(option)) {
                    out += "    " + std::string(table.name) + ":" + std::string(option.name) + ") " + write(option) +
                           " ;;\n";
                }
            }
        });
    }
    return out;
}

}  // namespace

std::string bashCompletion(std::string_view completionTemplate, const ProgramTable& program) {
    return fillTemplate(completionTemplate, kMarker, [&](std::string_view what) -> std::string {
        if (what == "program") {
            std::vector<std::string_view> commands;
            for (const ProgramCommand& command : program.commands)
                commands.push_back(command.name);
            // For this program's table the first word list reads: generate check find mask
            // regions. The second reads: --help --version.
            return "        local commands=\"" + spaced(commands) + "\" options=\"" + spaced(longNames(program.options)) +
                   "\"\n";
        }
        if (what == "options") {
            std::string out;
            for (const ProgramCommand& command : program.commands) {
                command.describe([&](const CommandTable& table) {
                    // The names are copied out of the table as strings, one branch to a command,
                    // with the command's name as the pattern.
                    const std::vector<std::string> names = longNames(commandOptions(table));
                    out += "    " + std::string(table.name) + ") echo \"" + spaced(names) + "\" ;;\n";
                });
            }
            return out;
        }
        if (what == "values") {
            // An option without fixed words gets no branch here, as an echo of nothing would offer
            // nothing.
            return optionBranches(
                program, [](const Option& option) { return !valueWords(option).empty(); },
                [](const Option& option) { return "echo \"" + spaced(valueWords(option)) + "\""; });
        }
        if (what == "takes-value") {
            // Covers each option that takes a value, whether or not its words are known. The
            // --key-file of mask has no fixed words, so it has no branch under values but gets
            // this one: mask:--key-file) return 0 ;;
            return optionBranches(
                program, [](const Option& option) { return !option.isFlag(); },
                [](const Option&) { return std::string("return 0"); });
        }
        if (what == "either-case") {
            // The branch's return 0 answers yes for options whose values may be typed in upper or
            // lower case.
            return optionBranches(
                program, [](const Option& option) { return option.eitherCase; },
                [](const Option&) { return std::string("return 0"); });
        }
        // An unknown name throws, so a misspelt marker stops the generation instead of leaving a
        // gap in the completion.
        throw std::runtime_error("the completion's template asks for '" + std::string(what) +
                                 "', which is not program, options, values, takes-value or either-case");
    });
}

}  // namespace diradez::cli
