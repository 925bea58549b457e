// The groups of a layout's controls that the arrow keys move within, worked out from the layout
// alone, before any window is made.
#pragma once

#include <cstddef>
#include <vector>

#include "forms/layout.h"

namespace forms {

// Each windowed control starts a group of its own, except that a radio button right after
// another radio button on the same parent (controls without a window, and controls on other
// parents, left out of "right after") joins that one's group; the radio buttons of one group
// check and uncheck each other. Returns, for each control in layout order, the index of the
// first control of its group; a control without a window is a group of its own.
std::vector<std::size_t> keyboardGroups(const std::vector<ControlLayout>& controls);

}  // namespace forms
