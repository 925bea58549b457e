// --format and --bom, which every command takes: the formats named once, in output/format.h,
// with what each one writes in the command; and the byte order mark that CSV may start with.
#pragma once

#include <array>
#include <string_view>

#include "command_line/option_table.h"
#include "output/format.h"

namespace diradez::cli {

// The --format option that sets format. meanings: what text, csv and json write, in that
// order; all empty when the command's help tells it elsewhere.
Option formatOption(Format& format, const std::array<std::string_view, kFormatCount>& meanings);

// The --bom option that sets bom.
Option bomOption(bool& bom);

// UsageError when --bom was given for a format other than CSV.
void checkBom(bool bom, Format format);

// What --bom puts once at the start of the output: UTF-8's byte order mark, by which spreadsheet
// programs know the CSV's Chinese text as UTF-8.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace diradez::cli
