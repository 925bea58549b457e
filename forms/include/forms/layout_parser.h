// Reads the text of a layout resource into a FormLayout. The format is described at the top
// of layout_parser.cpp.
#pragma once

#include <string_view>

#include "forms/layout.h"

namespace forms {

// Parses UTF-8 layout text. source names the layout in error messages. Throws LayoutError,
// naming the source and the line, for text that does not follow the format.
FormLayout parseLayout(std::string_view text, std::string_view source);

}  // namespace forms
