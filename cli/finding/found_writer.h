// find's rows: one per identifier found, FILE:LINE:COLUMN:KIND:TEXT in text, or the same fields
// in CSV (under the header file,line,column,kind,text) and JSON lines; with --count, one row per
// file, FILE:N.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "output/format.h"
#include "output/row_writer.h"

namespace diradez::cli {

class FoundWriter {
public:
    FoundWriter(Format format, bool counts, Output& output);

    void writeHeader() { rows_.writeHeader(); }
    void found(std::string_view file,
               std::uint64_t line,
               std::uint64_t column,
               std::string_view kind,
               std::string_view text);
    void count(std::string_view file, std::uint64_t found);

private:
    void textRow(std::initializer_list<std::string_view> fields);

    Format format_;
    RowWriter rows_;
};

}  // namespace diradez::cli
