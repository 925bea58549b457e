#include "forms/clipboard.h"

#include <cstring>

#include "forms/unique_handle.h"
#include "forms/win32_error.h"

namespace forms {

void copyTextToClipboard(HWND owner, std::wstring_view text) {
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    UniqueGlobalMemory memory(check(GlobalAlloc(GMEM_MOVEABLE, bytes), "Cannot reserve memory for the clipboard"));
    auto* target = static_cast<wchar_t*>(check(GlobalLock(memory.get()), "Cannot reserve memory for the clipboard"));
    std::memcpy(target, text.data(), text.size() * sizeof(wchar_t));
    target[text.size()] = L'\0';
    GlobalUnlock(memory.get());

    const OpenedClipboard open(check(OpenClipboard(owner), "Cannot open the clipboard"));
    check(EmptyClipboard(), "Cannot empty the clipboard");
    check(SetClipboardData(CF_UNICODETEXT, memory.get()), "Cannot put text on the clipboard");
    memory.release();  // the clipboard's now
}

}  // namespace forms
