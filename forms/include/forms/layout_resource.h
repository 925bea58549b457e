// Layouts live in the executable as resources of type LAYOUT, one per window.
#pragma once

#include <windows.h>

#include <string_view>

#include "forms/layout.h"

namespace forms {

// Loads and parses the LAYOUT resource called name from module. Throws Win32Error when the
// resource cannot be loaded and LayoutError when its text is malformed; both name the window.
FormLayout loadLayout(HMODULE module, std::wstring_view name);

}  // namespace forms
