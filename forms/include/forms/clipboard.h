// Putting text on the Windows clipboard.
#pragma once

#include <windows.h>

#include <string_view>

namespace forms {

// Replaces the clipboard's contents with text as CF_UNICODETEXT, on behalf of owner. Throws
// Win32Error saying so when the clipboard cannot be opened (another program holds it) or
// written.
void copyTextToClipboard(HWND owner, std::wstring_view text);

}  // namespace forms
