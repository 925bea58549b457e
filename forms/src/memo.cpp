#include "forms/memo.h"

#include <commctrl.h>

#include <string>

#include "forms/win32_error.h"

namespace forms {
namespace {

// An edit box with several lines wants every key: in a window that navigates like a dialog it
// answers Esc by closing that window, and keeps Tab for itself. A memo leaves both keys to its
// window instead, so Tab moves on to the next control and Esc closes only a window that has a
// button for that.
LRESULT CALLBACK
leaveEscAndTab(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR) noexcept {
    if (message == WM_GETDLGCODE) {
        LRESULT code = DefSubclassProc(window, message, wParam, lParam);
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        if (key && key->message == WM_KEYDOWN && (key->wParam == VK_ESCAPE || key->wParam == VK_TAB)) {
            code &= ~LRESULT{DLGC_WANTALLKEYS};
        }
        return code;
    }
    if (message == WM_NCDESTROY) RemoveWindowSubclass(window, &leaveEscAndTab, id);
    return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

Memo::Memo(const ControlLayout& layout, const Site& site)
    : WindowedControl(layout,
                      site,
                      WC_EDITW,
                      ES_MULTILINE | ES_AUTOVSCROLL | (layout.readOnly ? ES_READONLY : 0),
                      WS_EX_CLIENTEDGE) {
    check(SetWindowSubclass(handle(), &leaveEscAndTab, 1, 0), "Cannot set up the memo " + name());
}

void Memo::appendLine(std::wstring_view line) {
    std::wstring addition = lines_ > 0 ? L"\r\n" : L"";
    addition += line;
    const int end = GetWindowTextLengthW(handle());
    SendMessageW(handle(), EM_SETSEL, static_cast<WPARAM>(end), end);
    SendMessageW(handle(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(addition.c_str()));
    ++lines_;
}

HBRUSH Memo::background(HDC dc) {
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return GetSysColorBrush(COLOR_WINDOW);
}

}  // namespace forms
