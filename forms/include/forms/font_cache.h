// The fonts a form's layout asks for, made at one DPI and kept until the form no longer needs
// them.
#pragma once

#include <windows.h>

#include <map>
#include <tuple>

#include "forms/layout.h"

namespace forms {

class FontCache {
public:
    explicit FontCache(UINT dpi) : dpi_(dpi) {}
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // The font wanted, at this cache's DPI, made on first use. Throws Win32Error.
    HFONT get(const Font& wanted);

private:
    using Key = std::tuple<std::wstring, int, bool>;
    UINT dpi_;
    std::map<Key, HFONT> fonts_;
};

}  // namespace forms
