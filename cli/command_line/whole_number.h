// Options whose value is a whole number: --count, --seed, --threads.
#pragma once

#include <cstdint>
#include <string_view>

namespace diradez::cli {

// Digits only, from min to max; UsageError naming the option otherwise.
std::uint64_t parseWholeNumber(std::string_view option, std::string_view value, std::uint64_t min, std::uint64_t max);

// Most threads --threads takes. A run starts fewer than that, as many as its memory bound
// holds; more would only wait for the disk.
inline constexpr unsigned kMostThreads = 256;

}  // namespace diradez::cli
