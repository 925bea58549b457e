// Every kind of control a layout may place, each in one row of one table: the name layouts give
// it, whether it is a window of its own, the settings its section takes and how it is made.
// Adding a kind is adding its class and its row.
#pragma once

#include <memory>
#include <string_view>

#include "forms/layout.h"

namespace forms {

class Control;
struct Site;

struct ControlKindRow {
    ControlKind kind;
    std::string_view name;      // as a layout's control line writes it
    bool windowed;              // a child window of its own; otherwise drawn by its parent
    std::string_view settings;  // the settings its section takes, separated by blanks
    std::unique_ptr<Control> (*make)(const ControlLayout& layout, const Site& site);

    bool takes(std::string_view setting) const;
};

// The row of kind.
const ControlKindRow& controlKind(ControlKind kind);

// The row of the kind a layout calls name, or nullptr when there is none.
const ControlKindRow* controlKindNamed(std::string_view name);

}  // namespace forms
