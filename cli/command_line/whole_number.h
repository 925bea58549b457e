// The value of an option that takes a whole number (a count, a seed).
#pragma once

#include <cstdint>
#include <string_view>

namespace diradez::cli {

// Digits only, at most max; UsageError naming the option otherwise.
std::uint64_t parseWholeNumber(std::string_view option, std::string_view value, std::uint64_t max);

}  // namespace diradez::cli
