// A command's vocabulary as one table: each option's name, the placeholder of its value, its
// help, the values it takes and what it does with a value. The command line is read from the
// table, and --help, the man page's option lists and the bash completion are written from it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "command_line/usage_error.h"

namespace diradez::cli {

// One fixed value of an option, as help shows it: "1 or male", "national (the default): the
// national identification number, ...".
struct Choice {
    std::string_view word;     // "national"
    std::string_view alias;    // another word for the same value ("male" beside "1"), or empty
    std::string_view meaning;  // what the value stands for, or empty when the word says it
    bool isDefault = false;
};

// The whole numbers an option takes, both ends included: parsing refuses the rest, and help
// shows them where {range} stands.
struct Range {
    std::uint64_t min = 0;
    std::uint64_t max = 0;
};

// One row of a table, written with designated initialisers: what is left out is empty.
struct Option {
    std::string_view name;            // "--kind"
    std::string_view shortName = {};  // "-h" for --help; empty for the rest
    std::string_view value = {};      // the value's placeholder in help ("K"); empty for a flag
    // One paragraph; {choices} in it stands for the list of the choices, {range} for the range.
    std::string help;
    // The fixed values it takes, for help and completion; empty when the value is free (a
    // count), or when help describes it in words of its own (a region).
    std::vector<Choice> choices = {};
    // Words that completion offers besides the choices (the region letters).
    std::vector<std::string> moreWords = {};
    bool eitherCase = false;  // whether the words are taken in either case
    // For a whole number: what it may be. The value is then checked and given to takeNumber.
    std::optional<Range> range = {};
    // Called with the option's value; a flag's is empty. May throw UsageError for a bad value.
    std::function<void(const std::string& value)> take = {};
    std::function<void(std::uint64_t value)> takeNumber = {};

    bool isFlag() const { return value.empty(); }
};

struct CommandTable {
    std::string_view name;      // "generate", as messages and help name it
    // --help's text above the options and below them (may be empty): paragraphs parted by an
    // empty line, each filled to 80 columns but one with an indented line (a table).
    std::string_view about = {};
    std::string_view details = {};
    std::string_view operands = {};  // "TEXT..." for the operands it takes; empty when it takes none
    std::vector<Option> options = {};
    // Where operands go; nullptr when the command takes none.
    std::vector<std::string>* operandList = nullptr;
};

// Every option of the command: its table's, then --help (-h), the row every command shares,
// which calls onHelp.
std::vector<Option> commandOptions(const CommandTable& command, std::function<void()> onHelp = {});

// A command as the program's table lists it.
struct ProgramCommand {
    std::string_view name;          // "generate"
    std::string_view summary = {};  // its line in the program's --help
    int (*run)(std::vector<std::string> arguments) = nullptr;
    // Calls show with the command's table, whose options act on settings thrown away after:
    // for the texts written from the table.
    void (*describe)(const std::function<void(const CommandTable&)>& show);
};

// The program's vocabulary: its commands and the options that stand in place of a command.
struct ProgramTable {
    std::string_view about = {};  // --help's text above the commands, as a command's about
    std::vector<ProgramCommand> commands = {};
    std::vector<Option> options = {};  // what may stand in place of a command
    std::string_view details = {};     // --help's text below the options
};

// Each word of a choice with the value it stands for: parsing looks values up here, and the
// option's choices are made from it.
template <typename Value>
struct ValuedChoice {
    Choice choice;
    Value value;
};

// The value of the choice that word or its alias names, or nothing.
template <typename Value>
std::optional<Value> lookUpChoice(std::span<const ValuedChoice<Value>> list, std::string_view word) {
    for (const ValuedChoice<Value>& entry : list) {
        if (entry.choice.word == word || (!entry.choice.alias.empty() && entry.choice.alias == word)) return entry.value;
    }
    return std::nullopt;
}

// The value of the choice that word names. UsageError otherwise, naming the option and every
// word: "--sex: '3' is not " + refusal + "1, male, 2, female or any" (lastSeparator " or ").
template <typename Value>
Value pickChoice(std::string_view option, std::span<const ValuedChoice<Value>> list, std::string_view word,
                 std::string_view refusal, std::string_view lastSeparator);

// The choices of a list of valued choices, for an option's table entry.
template <typename Value>
std::vector<Choice> choicesOf(std::span<const ValuedChoice<Value>> list) {
    std::vector<Choice> choices;
    for (const ValuedChoice<Value>& entry : list)
        choices.push_back(entry.choice);
    return choices;
}

// Every word of the choices, aliases included, in order: "1, male, 2, female or any" with
// lastSeparator " or ", "text, csv, json" with ", ". For messages that refuse a value.
std::string wordsOf(std::span<const Choice> choices, std::string_view lastSeparator);

template <typename Value>
Value pickChoice(std::string_view option, std::span<const ValuedChoice<Value>> list, std::string_view word,
                 std::string_view refusal, std::string_view lastSeparator) {
    if (const std::optional<Value> value = lookUpChoice(list, word)) return *value;
    throw UsageError(std::string(option) + ": '" + std::string(word) + "' is not " + std::string(refusal) +
                     wordsOf(choicesOf(list), lastSeparator));
}

}  // namespace diradez::cli
