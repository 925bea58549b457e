// One run of the program inside a test: the application with the program's own resources,
// started up as Diradez.exe starts (title, Main, hidden Much and AboutBox), with the main window
// shown and the clock fixed.
#pragma once

#include <windows.h>

#include <cstdint>

#include <gtest/gtest.h>

#include <diradez/clock.h>
#include <forms/application.h>

#include "Project1.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "user_actions.h"

namespace diradez {

inline constexpr std::int64_t kFixedSeconds = 1'000'000'000;

// Forgets the program's windows, which die with the application that owns them.
inline void forgetWindowGlobals() {
    Main = nullptr;
    Much = nullptr;
    AboutBox = nullptr;
}

// A test that starts the program itself, and forgets its windows afterwards.
class StartsProgramTest : public ::testing::Test {
protected:
    void TearDown() override { forgetWindowGlobals(); }
};

class AppSession {
public:
    AppSession() {
        setSecondsClock([] { return kFixedSeconds; });
        createForms(app);
        app.showMainForm();
        guitest::processPending(app);
    }
    ~AppSession() {
        setSecondsClock(nullptr);
        forgetWindowGlobals();
    }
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

}  // namespace diradez
