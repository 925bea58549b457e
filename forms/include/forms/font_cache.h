// The fonts a form's layout asks for, made at one DPI and kept until the form no longer needs
// them.
#pragma once

#include <windows.h>

#include <map>
#include <tuple>

#include "forms/layout.h"
#include "forms/unique_handle.h"

namespace forms {

class FontCache {
public:
    explicit FontCache(UINT dpi) : dpi_(dpi) {}

    // The font wanted, at this cache's DPI, made on first use. Throws Win32Error.
    HFONT get(const Font& wanted);

private:
    using Key = std::tuple<std::wstring, int, bool>;
    UINT dpi_;
    std::map<Key, UniqueFont> fonts_;
};

}  // namespace forms
