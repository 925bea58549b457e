// What the check command is asked to do, and the writer of verdict lines that it takes.
#pragma once

#include <optional>

#include "checking/check_writer.h"
#include "checking/layout_check_writer.h"
#include "diradez/layout.h"
#include "output/format.h"
#include "output/output.h"

namespace diradez::cli {

struct CheckSettings {
    Format format = Format::text;
    bool explain = false;
    std::optional<LayoutSet> kind;  // the layouts --kind asks for; nothing for the desktop check
};

// Calls body with the writer of verdict lines that the settings ask for, writing to output,
// and returns what body returns.
template <typename Body>
auto withCheckWriter(const CheckSettings& settings, Output& output, Body&& body) {
    if (settings.kind) {
        LayoutCheckWriter writer(settings.format, settings.explain, *settings.kind, output);
        return body(writer);
    }
    CheckWriter writer(settings.format, settings.explain, output);
    return body(writer);
}

}  // namespace diradez::cli
