// Text at the Win32 boundary: the windows speak UTF-16, while the rules library and exception
// messages carry UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace forms {

// UTF-8 to UTF-16; a malformed sequence becomes U+FFFD.
std::wstring widen(std::string_view utf8);

// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string narrow(std::wstring_view utf16);

}  // namespace forms
