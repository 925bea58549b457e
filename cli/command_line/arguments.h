// A command's arguments, one at a time: options (--name value, --name=value, a flag, or -h,
// the one short option) and operands. Everything after a lone -- is an operand.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace diradez::cli {

class Arguments {
public:
    // command names the command in messages, for example "generate".
    Arguments(std::string command, std::vector<std::string> list);

    bool done() const { return next_ >= list_.size(); }

    // Whether the current argument is an option rather than an operand.
    bool atOption() const;

    // The current option's name, without any =value: "--count".
    std::string_view optionName() const;

    // Takes the current option and its value. UsageError when it has none.
    std::string takeValue();

    // Takes the current option, which takes no value. UsageError when it was given one.
    void takeFlag();

    // Takes the current operand.
    std::string takeOperand();

    // UsageError for the current option, which this command does not know.
    [[noreturn]] void rejectOption() const;

    // UsageError for the current operand, where this command takes none; one that starts with
    // a dash (-c) is refused as an unknown option.
    [[noreturn]] void rejectOperand() const;

private:
    void skipSeparator();

    std::string command_;
    std::vector<std::string> list_;
    std::size_t next_ = 0;
    bool operandsOnly_ = false;
};

}  // namespace diradez::cli
