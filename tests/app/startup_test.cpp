/*
 * Starts the desktop program inside the test process and checks its windows, its error path and
 * the version resource of the running executable. The startup tests build a forms::Application and
 * pass it to runProject or createForms, then inspect the windows through the shared pointers Main,
 * Much and AboutBox. Where runProject is used, a ModalHelper is set up first: its callback copies
 * what it sees into locals and closes the window, and the expectations compare those copies after
 * the run has ended.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include <forms/application.h>
#include <forms/text.h>

#include "app_session.h"

namespace diradez {
namespace {

TEST(StartupTest, ShowsOnlyTheMainWindowUnderTheTitleAndEndsWithZeroWhenItCloses) {
    forms::Application app{GetModuleHandleW(nullptr)};
    // Each flag starts at the opposite of the value expected below, so a reading that was never
    // taken fails the test.
    struct {
        std::wstring caption;
        std::wstring applicationCaption;
        bool ownedByApplication = false;
        bool muchVisible = true;
        bool aboutVisible = true;
        bool focusInRegionBox = false;
        bool generateEnabled = true;
    } seen;
    int exitCode = -1;
    {
        ModalHelper helper(
            [&](HWND window) {
                seen.caption = textOf(window);
                seen.applicationCaption = textOf(app.handle());
                seen.ownedByApplication = GetWindow(window, GW_OWNER) == app.handle();
                seen.muchVisible = IsWindowVisible(Much->handle());
                seen.aboutVisible = IsWindowVisible(AboutBox->handle());
                GUITHREADINFO info{};
                // GetGUIThreadInfo fails unless cbSize holds the size of the structure.
                info.cbSize = sizeof info;
                GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
                // The focus is expected on a child inside CityCB, as with the edit part of a combo
                // box, so the parent of the focused window is compared.
                seen.focusInRegionBox = GetParent(info.hwndFocus) == Main->CityCB.handle();
                seen.generateEnabled = IsWindowEnabled(Main->Enter.handle());
                // Closing comes last because the readings above need the windows open.
                closeWindow(window, CloseBy::closeBox);
            },
            L"Diradez 简体");
        exitCode = runProject(app);
        ASSERT_TRUE(helper.met());
    }
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(seen.caption, L"Diradez 简体");
    EXPECT_EQ(seen.applicationCaption, L"Diradez 1.52") << "the task-bar button reads the title";
    EXPECT_TRUE(seen.ownedByApplication);
    EXPECT_FALSE(seen.muchVisible);
    EXPECT_FALSE(seen.aboutVisible);
    EXPECT_TRUE(seen.focusInRegionBox);
    EXPECT_FALSE(seen.generateEnabled);
}

TEST(StartupTest, CreatesTheWindowsInOrderWithAnEmptyHiddenList) {
    forms::Application app{GetModuleHandleW(nullptr)};
    // Only creates the windows, so they can be read directly with no ModalHelper.
    createForms(app);
    EXPECT_EQ(app.title(), L"Diradez 1.52");
    EXPECT_EQ(app.mainForm(), Main);
    EXPECT_EQ(SendMessageW(Much->Memo1.handle(), WM_GETTEXTLENGTH, 0, 0), 0) << "batch size 0 lists nothing";
    EXPECT_EQ(textOf(Much->handle()), L"Id No:");
    EXPECT_EQ(textOf(AboutBox->handle()), L"About The Diradez 1.52");
    const LRESULT mainIcon = SendMessageW(Main->handle(), WM_GETICON, ICON_SMALL, 0);
    // Without this check, the comparison for Much would also pass if both windows had no icon.
    EXPECT_NE(mainIcon, 0);
    EXPECT_EQ(SendMessageW(Much->handle(), WM_GETICON, ICON_SMALL, 0), mainIcon) << "the list shows the program's icon";
    EXPECT_EQ(SendMessageW(AboutBox->handle(), WM_GETICON, ICON_SMALL, 0), 0) << "a dialog border shows no icon";
}

TEST(StartupTest, MissingLayoutShowsTheErrorAndEndsWithOne) {
    // A module with none of the program's resources stands for an executable without them.
    forms::Application app{GetModuleHandleW(L"kernel32.dll")};
    DialogReading error;
    int exitCode = -1;
    {
        ModalHelper helper([&](HWND window) {
            error = readDialog(window);
            closeWindow(window, CloseBy::enterKey);
        });
        exitCode = runProject(app);
        ASSERT_TRUE(helper.met());
    }
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(error.caption, L"Diradez 1.52");
    // Searching backwards from position 0 can match only at the start, so 0 means the text begins
    // with this prefix.
    EXPECT_EQ(error.text.rfind(L"Cannot load the layout of window MAIN: ", 0), 0u) << forms::narrow(error.text);
    EXPECT_NE(error.text.find(L" (error "), std::wstring::npos) << "the system's reason and code follow";
    // System icons are shared, so loading the same one again gives an equal handle.
    EXPECT_EQ(error.icon, LoadIconW(nullptr, IDI_ERROR));
    EXPECT_EQ(app.mainForm(), nullptr);
}

TEST(VersionInformation, NamesTheProductAndItsVersion) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    const DWORD size = GetFileVersionInfoSizeW(path, nullptr);
    ASSERT_GT(size, 0u);
    std::vector<char> data(size);
    ASSERT_TRUE(GetFileVersionInfoW(path, 0, size, data.data()));
    // VerQueryValueW points text into data, so the value is copied out. A failed lookup gives an
    // empty string, which fails the expectations.
    const auto value = [&](const wchar_t* name) {
        wchar_t* text = nullptr;
        UINT length = 0;
        const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + name;
        if (!VerQueryValueW(data.data(), key.c_str(), reinterpret_cast<void**>(&text), &length)) return std::wstring();
        return std::wstring(text);
    };
    EXPECT_EQ(value(L"ProductName"), L"Diradez");
    EXPECT_EQ(value(L"ProductVersion"), L"1.52");
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // MAKELONG takes the low word first: minor 52 and major 1 give 0x00010034.
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(52, 1));
}

}  // namespace
}  // namespace diradez
