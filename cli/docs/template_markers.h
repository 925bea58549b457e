// Fills a template, line by line: a line that starts with a marker is replaced by what the
// filler writes for the rest of the line. For the man page and the bash completion.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace diradez::cli {

std::string fillTemplate(std::string_view text, std::string_view marker,
                         const std::function<std::string(std::string_view rest)>& filler);

}  // namespace diradez::cli
