#include "forms/layout_resource.h"

#include <string>

#include "forms/layout_parser.h"
#include "forms/text.h"
#include "forms/win32_error.h"

namespace forms {

FormLayout loadLayout(HMODULE module, std::wstring_view name) {
    const std::wstring resourceName(name);
    const std::string failure = "Cannot load the layout of window " + narrow(name);
    HRSRC resource = check(FindResourceW(module, resourceName.c_str(), L"LAYOUT"), failure);
    HGLOBAL loaded = check(LoadResource(module, resource), failure);
    const DWORD size = SizeofResource(module, resource);
    const auto* bytes = static_cast<const char*>(check(LockResource(loaded), failure));
    std::string_view text(bytes, size);
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return parseLayout(text, narrow(name));
}

}  // namespace forms
