#include "user_actions.h"

#include <commctrl.h>

#include <cstring>

namespace guitest {

void click(HWND button) {
    SendMessageW(button, BM_CLICK, 0, 0);
}

void chooseItem(HWND comboBox, int row) {
    SendMessageW(comboBox, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
    SendMessageW(GetParent(comboBox), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(comboBox), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(comboBox));
}

void type(HWND window, std::wstring_view text) {
    wchar_t className[32] = {};
    GetClassNameW(window, className, 32);
    HWND target = lstrcmpiW(className, WC_COMBOBOXW) == 0 ? editOf(window) : window;
    for (const wchar_t character : text)
        SendMessageW(target, WM_CHAR, character, 1);
}

void pressKey(forms::Application& app, HWND window, UINT key) {
    for (const UINT message : {WM_KEYDOWN, WM_KEYUP}) {
        MSG msg{window,
                message,
                key,
                message == WM_KEYDOWN ? 1 : static_cast<LPARAM>(0xC0000001),
                static_cast<DWORD>(GetMessageTime()),
                {}};
        app.processMessage(msg);
    }
}

HWND editOf(HWND comboBox) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(comboBox, &info);
    return info.hwndItem;
}

void processPending(forms::Application& app) {
    MSG msg{};
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        app.processMessage(msg);
}

std::wstring textOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

bool putOnClipboard(std::wstring_view text) {
    // Another program (the system's clipboard manager) may hold the clipboard for a moment.
    bool open = false;
    for (int attempt = 0; attempt < 100 && !open; ++attempt) {
        open = OpenClipboard(nullptr);
        if (!open) Sleep(20);
    }
    if (!open) return false;
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    auto* chars = static_cast<wchar_t*>(GlobalLock(memory));
    std::memcpy(chars, text.data(), text.size() * sizeof(wchar_t));
    chars[text.size()] = L'\0';
    GlobalUnlock(memory);
    const bool put = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
    CloseClipboard();
    return put;
}

std::wstring clipboardText() {
    if (!OpenClipboard(nullptr)) return L"<clipboard busy>";
    std::wstring text = L"<no text>";
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

}  // namespace guitest
