#include "finding/found_writer.h"

#include <string>

namespace diradez::cli {
namespace {

std::vector<Column> columnsOf(bool counts) {
    if (counts) return {{"file"}, {"count"}};
    return {{"file"}, {"line"}, {"column"}, {"kind"}, {"text"}};
}

}  // namespace

// The text form parts fields with colons, as grep -n does, not with tabs.
void FoundWriter::textRow(std::initializer_list<std::string_view> fields) {
    Output& out = rows_.output();
    const char* separator = "";
    for (const std::string_view field : fields) {
        out.append(separator);
        out.append(field);
        separator = ":";
    }
    out.append('\n');
}

FoundWriter::FoundWriter(Format format, bool counts, Output& output)
    : format_(format), rows_(format, columnsOf(counts), output) {}

void FoundWriter::found(std::string_view file,
                        std::uint64_t line,
                        std::uint64_t column,
                        std::string_view kind,
                        std::string_view text) {
    if (format_ == Format::text) {
        textRow({file, std::to_string(line), std::to_string(column), kind, text});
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
        textRow({file, std::to_string(found)});
        return;
    }
    rows_.field(0, file);
    rows_.numberField(1, std::to_string(found));
    rows_.endRow();
}

}  // namespace diradez::cli
