#include "modal_helper.h"

#include <algorithm>
#include <chrono>

#include <gtest/gtest.h>

namespace guitest {
namespace {

using namespace std::chrono_literals;

// How long a window may take to close once asked; only a broken close ever waits this long.
constexpr auto kCloseDeadline = 30s;
constexpr auto kPoll = 5ms;

struct Listing {
    std::vector<HWND> windows;
};

BOOL CALLBACK listVisible(HWND window, LPARAM listing) {
    RECT rect{};
    GetWindowRect(window, &rect);
    const bool sized = rect.right > rect.left && rect.bottom > rect.top;
    if (IsWindowVisible(window) && sized && (GetWindowLongPtrW(window, GWL_STYLE) & WS_CAPTION) == WS_CAPTION) {
        reinterpret_cast<Listing*>(listing)->windows.push_back(window);
    }
    return TRUE;
}

std::vector<HWND> visibleWindows(DWORD thread) {
    Listing listing;
    EnumThreadWindows(thread, &listVisible, reinterpret_cast<LPARAM>(&listing));
    return listing.windows;
}

std::wstring textOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring classOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

BOOL CALLBACK readChild(HWND child, LPARAM reading) {
    auto* into = reinterpret_cast<DialogReading*>(reading);
    const std::wstring name = classOf(child);
    if (lstrcmpiW(name.c_str(), L"Static") == 0) {
        if ((GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
            into->icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
        } else {
            into->text = textOf(child);
        }
    } else if (lstrcmpiW(name.c_str(), L"Button") == 0) {
        into->buttons.push_back(textOf(child));
    }
    return TRUE;
}

HWND focusOf(HWND window) {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus ? info.hwndFocus : window;
}

// A window shows before it takes the keyboard focus; a user's keys go where the focus is, so
// the helper acts only once the focus has arrived.
void waitUntilFocused(HWND window) {
    const auto deadline = std::chrono::steady_clock::now() + kCloseDeadline;
    while (std::chrono::steady_clock::now() < deadline) {
        HWND focus = focusOf(window);
        if (focus == window || IsChild(window, focus)) return;
        std::this_thread::sleep_for(kPoll);
    }
}

}  // namespace

ModalHelper::ModalHelper(std::function<void(HWND)> meet, std::wstring caption)
    : meet_(std::move(meet)),
      caption_(std::move(caption)),
      thread_(GetCurrentThreadId()),
      before_(visibleWindows(thread_)),
      watcher_([this] { watch(); }) {}

ModalHelper::~ModalHelper() {
    stop_ = true;
    watcher_.join();
    EXPECT_FALSE(stuck_) << "the window did not close when asked; the helper closed it";
}

void ModalHelper::watch() {
    while (!stop_) {
        for (HWND window : visibleWindows(thread_)) {
            if (std::find(before_.begin(), before_.end(), window) != before_.end()) continue;
            if (!caption_.empty() && textOf(window) != caption_) continue;
            waitUntilFocused(window);
            met_ = true;  // before meet closes the window and so lets the test's thread go on
            meet_(window);
            const auto deadline = std::chrono::steady_clock::now() + kCloseDeadline;
            // The test's thread ends the wait too once its action returns: a main window
            // closes by ending the loop, and stays until its application goes.
            while (!stop_ && IsWindow(window) && IsWindowVisible(window)) {
                if (std::chrono::steady_clock::now() > deadline) {
                    stuck_ = true;
                    PostMessageW(window, WM_CLOSE, 0, 0);
                    return;
                }
                std::this_thread::sleep_for(kPoll);
            }
            return;
        }
        std::this_thread::sleep_for(kPoll);
    }
}

DialogReading readDialog(HWND dialog) {
    DialogReading reading;
    reading.window = dialog;
    reading.caption = textOf(dialog);
    GetWindowRect(dialog, &reading.rect);
    EnumChildWindows(dialog, &readChild, reinterpret_cast<LPARAM>(&reading));
    return reading;
}

void postKey(HWND window, UINT key) {
    HWND target = focusOf(window);
    PostMessageW(target, WM_KEYDOWN, key, 1);
    PostMessageW(target, WM_KEYUP, key, static_cast<LPARAM>(0xC0000001));
}

void closeWindow(HWND window, CloseBy how) {
    switch (how) {
        case CloseBy::enterKey:
            postKey(window, VK_RETURN);
            break;
        case CloseBy::escapeKey:
            postKey(window, VK_ESCAPE);
            break;
        case CloseBy::clickOk:
            PostMessageW(FindWindowExW(window, nullptr, L"Button", L"OK"), BM_CLICK, 0, 0);
            break;
        case CloseBy::closeBox:
            PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
    }
}

void waitForPostedMessages(HWND edit) {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // A selection other than the current one, so its arrival shows.
    const DWORD marker = start == 0 && end == 0 ? 1 : 0;
    PostMessageW(edit, EM_SETSEL, marker, marker);
    const auto deadline = std::chrono::steady_clock::now() + kCloseDeadline;
    while (std::chrono::steady_clock::now() < deadline) {
        SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        if (start == marker && end == marker) return;
        std::this_thread::sleep_for(kPoll);
    }
}

}  // namespace guitest
