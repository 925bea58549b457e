/*
 * Walks a command's argument list with one cursor, next_, which each take method moves past what
 * it hands out. After construction and after each take, skipSeparator steps over the first lone
 * --, so the cursor never rests on it and done() is already true when -- ends the list. The caller
 * must check done() before asking about or taking an argument, as the list is indexed unchecked.
 */
#include "command_line/arguments.h"

#include "command_line/usage_error.h"

namespace diradez::cli {

Arguments::Arguments(std::string command, std::vector<std::string> list)
    : command_(std::move(command)), list_(std::move(list)) {
    skipSeparator();
}

bool Arguments::atOption() const {
    return !operandsOnly_ && (list_[next_].starts_with("--") || list_[next_] == "-h");
}

std::string_view Arguments::optionName() const {
    const std::string_view argument = list_[next_];
    return argument.substr(0, argument.find('='));
}

std::string Arguments::takeValue() {
    const std::string& argument = list_[next_++];
    const auto equals = argument.find('=');
    if (equals != std::string::npos) {
        skipSeparator();
        return argument.substr(equals + 1);
    }
    if (done()) throw UsageError(argument + " needs a value (see diradez-cli " + command_ + " --help)");
    // No separator is skipped before the value: in --name -- the -- is itself the value, as is a
    // word that looks like an option.
    std::string value = list_[next_++];
    skipSeparator();
    return value;
}

void Arguments::takeFlag() {
    const std::string& argument = list_[next_];
    if (argument.find('=') != std::string::npos) {
        throw UsageError(std::string(optionName()) + " takes no value, but was given '" + argument + "'");
    }
    ++next_;
    skipSeparator();
}

std::string Arguments::takeOperand() {
    std::string operand = list_[next_++];
    skipSeparator();
    return operand;
}

void Arguments::rejectOption() const {
    throw UsageError("unknown option '" + std::string(optionName()) + "' for " + command_ + " (see diradez-cli " +
                     command_ + " --help)");
}

void Arguments::rejectOperand() const {
    // Where no operand is taken, -c can only be a mistyped option; after -- it is what it is.
    const std::string& argument = list_[next_];
    // A dash alone is refused as an operand, since it names no option.
    if (!operandsOnly_ && argument.size() > 1 && argument.front() == '-') rejectOption();
    throw UsageError(command_ + " takes no operand, but was given '" + argument + "' (see diradez-cli " + command_ +
                     " --help)");
}

void Arguments::skipSeparator() {
    // Only the first -- separates: a -- -- b gives the operands a, -- and b.
    if (!operandsOnly_ && !done() && list_[next_] == "--") {
        operandsOnly_ = true;
        ++next_;
    }
}

}  // namespace diradez::cli
