// A command line the program cannot carry out: the message names the bad option or value, and
// the program ends with exit code 2.
#pragma once

#include <stdexcept>
#include <string>

namespace diradez::cli {

class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace diradez::cli
