// The output formats every command offers, and the names --format knows them by.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

namespace diradez::cli {

// text: tab-separated lines; csv: a header, then rows; json: one JSON object per line.
enum class Format { text, csv, json };

inline constexpr std::size_t kFormatCount = 3;

// Each format's name, in the order of the enumeration.
inline constexpr std::array<std::pair<std::string_view, Format>, kFormatCount> kFormatNames{{
    {"text", Format::text},
    {"csv", Format::csv},
    {"json", Format::json},
}};

}  // namespace diradez::cli
