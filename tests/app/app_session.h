// One run of the program inside a test: the application with the program's own resources,
// started up as Diradez.exe starts (title, Main, hidden Much and AboutBox), with the main window
// shown and the clock fixed; and what the app tests use to drive it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <diradez/clock.h>
#include <forms/application.h>
#include <forms/text.h>

#include "Project1.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "modal_helper.h"
#include "user_actions.h"

namespace diradez {

using guitest::chooseItem;
using guitest::click;
using guitest::CloseBy;
using guitest::closeWindow;
using guitest::DialogReading;
using guitest::ModalHelper;
using guitest::readDialog;
using guitest::textOf;
using guitest::type;

inline constexpr std::int64_t kFixedSeconds = 1'000'000'000;

class AppSession {
public:
    AppSession() {
        setSecondsClock([] { return kFixedSeconds; });
        createForms(app);
        app.showMainForm();
        guitest::processPending(app);
    }
    ~AppSession() { setSecondsClock(nullptr); }
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    TMain& main() const { return *Main; }

    forms::Application app{GetModuleHandleW(nullptr)};
};

// A test that runs against the started program and its main window.
class AppTest : public ::testing::Test {
protected:
    AppSession session;
    TMain& main = session.main();
};

// Runs action, which opens a modal window (what names it): read sees the window, which is then
// closed as asked. Returns the window met; fails the test when none opened.
inline HWND meet(const std::function<void()>& action,
                 const std::function<void(HWND)>& read,
                 CloseBy how,
                 const std::string& what = "window") {
    HWND seen = nullptr;
    {
        ModalHelper helper([&](HWND window) {
            seen = window;
            read(window);
            closeWindow(window, how);
        });
        action();
    }
    EXPECT_NE(seen, nullptr) << "no " << what << " opened";
    return seen;
}

// Presses Copy, which opens no window. Should one open all the same (the error box of a busy
// clipboard), the test fails with its text, and it is closed rather than left waiting.
inline void pressCopyExpectingNoWindow(TMain& main) {
    std::wstring shown;
    ModalHelper unexpected([&](HWND window) {
        shown = readDialog(window).text;
        closeWindow(window, CloseBy::clickOk);
    });
    click(main.Button1.handle());
    EXPECT_FALSE(unexpected.met()) << "Copy showed: " << forms::narrow(shown);
}

}  // namespace diradez
