// Meets the windows that an action opens modally: while the test's thread sits in the modal
// loop, a helper thread waits for the window to appear, lets the test read it, and closes it
// as a user would.
#pragma once

#include <windows.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace guitest {

class ModalHelper {
public:
    // Watches for the next window of this thread that becomes visible with a caption and a
    // size, and whose caption is caption (any, when empty). meet runs in the helper's thread
    // and must close the window; the helper then waits until it is gone.
    explicit ModalHelper(std::function<void(HWND)> meet, std::wstring caption = {});
    // Stops watching and waits for the helper's thread. A window that was met but did not
    // close when asked fails the test.
    ~ModalHelper();

    ModalHelper(const ModalHelper&) = delete;
    ModalHelper& operator=(const ModalHelper&) = delete;

    // Whether the window appeared and was met.
    bool met() const { return met_; }

private:
    void watch();

    std::function<void(HWND)> meet_;
    std::wstring caption_;
    DWORD thread_;
    std::vector<HWND> before_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> met_{false};
    std::atomic<bool> stuck_{false};
    std::thread watcher_;
};

// A message dialog as the user sees it.
struct DialogReading {
    HWND window = nullptr;
    std::wstring caption;
    std::wstring text;
    HICON icon = nullptr;
    std::vector<std::wstring> buttons;
    RECT rect{};
};

// Reads a dialog from another thread.
DialogReading readDialog(HWND dialog);

enum class CloseBy { enterKey, escapeKey, clickOk, closeBox };

// Closes a window of the watched thread as a user would; from the helper's thread.
void closeWindow(HWND window, CloseBy how);

// Posts a key press to the control that has the focus in window's thread.
void postKey(HWND window, UINT key);

// Waits until every message posted to the edit box's thread before this call has been
// handled: it posts a new selection and waits to see it, so the edit box must hold text.
void waitForPostedMessages(HWND edit);

}  // namespace guitest
