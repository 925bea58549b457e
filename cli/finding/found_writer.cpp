#include "finding/found_writer.h"

#include <string>

namespace diradez::cli {
namespace {

std::vector<Column> columnsOf(bool counts) {
    if (counts) return {{"file"}, {"count"}};
    return {{"file"}, {"line"}, {"column"}, {"kind"}, {"text"}};
}

}  // namespace

FoundWriter::FoundWriter(Format format, bool counts, Output& output)
    : format_(format), rows_(format, columnsOf(counts), output) {}

void FoundWriter::found(std::string_view file,
                        std::uint64_t line,
                        std::uint64_t column,
                        std::string_view kind,
                        std::string_view text) {
    if (format_ == Format::text) {
        Output& out = rows_.output();
        out.append(file);
        out.append(':');
        out.append(std::to_string(line));
        out.append(':');
        out.append(std::to_string(column));
        out.append(':');
        out.append(kind);
        out.append(':');
        out.append(text);
        out.append('\n');
        return;
    }
    rows_.field(0, file);
    rows_.numberField(1, std::to_string(line));
    rows_.numberField(2, std::to_string(column));
    rows_.plainField(3, kind);
    rows_.field(4, text);
    rows_.endRow();
}

void FoundWriter::count(std::string_view file, std::uint64_t found) {
    if (format_ == Format::text) {
        Output& out = rows_.output();
        out.append(file);
        out.append(':');
        out.append(std::to_string(found));
        out.append('\n');
        return;
    }
    rows_.field(0, file);
    rows_.numberField(1, std::to_string(found));
    rows_.endRow();
}

}  // namespace diradez::cli
