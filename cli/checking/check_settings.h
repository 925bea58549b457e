// What the check command is asked to do, and the writer of verdict lines that it takes.
#pragma once

#include "checking/check_writer.h"
#include "checking/code_check_writer.h"
#include "checking/layout_check_writer.h"
#include "diradez/identifier_table.h"
#include "output/format.h"
#include "output/output.h"

namespace diradez::cli {

struct CheckSettings {
    Format format = Format::text;
    bool explain = false;
    const CheckKind* kind = &defaultCheckKind();
};

// Calls body with the writer of verdict lines that the settings ask for, writing to output,
// and returns what body returns.
template <typename Body>
auto withCheckWriter(const CheckSettings& settings, Output& output, Body&& body) {
    if (settings.kind->code) {
        CodeCheckWriter writer(settings.format, settings.explain, codeRows()[static_cast<std::size_t>(*settings.kind->code)],
                               output);
        return body(writer);
    }
    if (settings.kind->rows) {
        LayoutCheckWriter writer(settings.format, settings.explain, *settings.kind->rows, output);
        return body(writer);
    }
    CheckWriter writer(settings.format, settings.explain, output);
    return body(writer);
}

}  // namespace diradez::cli
