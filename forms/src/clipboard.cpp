#include "forms/clipboard.h"

#include <cstring>

#include "forms/win32_error.h"

namespace forms {
namespace {

class OpenClipboardScope {
public:
    explicit OpenClipboardScope(HWND owner) { check(OpenClipboard(owner), "Cannot open the clipboard"); }
    ~OpenClipboardScope() { CloseClipboard(); }
    OpenClipboardScope(const OpenClipboardScope&) = delete;
    OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
};

}  // namespace

void copyTextToClipboard(HWND owner, std::wstring_view text) {
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = check(GlobalAlloc(GMEM_MOVEABLE, bytes), "Cannot reserve memory for the clipboard");
    void* target = GlobalLock(memory);
    if (!target) {
        const DWORD error = GetLastError();
        GlobalFree(memory);
        throw Win32Error("Cannot reserve memory for the clipboard", error);
    }
    std::memcpy(target, text.data(), text.size() * sizeof(wchar_t));
    static_cast<wchar_t*>(target)[text.size()] = L'\0';
    GlobalUnlock(memory);

    try {
        const OpenClipboardScope open(owner);
        check(EmptyClipboard(), "Cannot empty the clipboard");
        check(SetClipboardData(CF_UNICODETEXT, memory), "Cannot put text on the clipboard");
    } catch (...) {
        GlobalFree(memory);
        throw;
    }
}

}  // namespace forms
