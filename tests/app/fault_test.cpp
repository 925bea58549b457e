// What the system or the build may do to the tool: the clipboard held by another program when
// Copy is pressed, a layout resource that is broken or missing at start-up, and a clock that
// cannot tell the time.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include <diradez/check.h>
#include <diradez/clock.h>
#include <diradez/generate.h>
#include <diradez/region.h>
#include <forms/application.h>
#include <forms/text.h>

#include "app_session.h"

namespace diradez {
namespace {

// A file that the build puts next to this test program.
std::wstring besideThisProgram(const wchar_t* name) {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    return folder.substr(0, folder.find_last_of(L"\\/") + 1) + name;
}

// Another process on the clipboard from construction to destruction: it holds the clipboard
// open, or, given a text, owns that text on the clipboard.
class ClipboardHolder {
public:
    explicit ClipboardHolder(const std::wstring& text = {}) {
        const std::wstring name = L"diradez-clipboard-" + std::to_wstring(GetCurrentProcessId());
        held_ = CreateEventW(nullptr, TRUE, FALSE, (name + L"-held").c_str());
        release_ = CreateEventW(nullptr, TRUE, FALSE, (name + L"-release").c_str());
        std::wstring command = L"\"" + besideThisProgram(L"clipboard_holder.exe") + L"\" " + name;
        if (!text.empty()) command += L" \"" + text + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        started_ =
            CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process_);
        if (started_) holding_ = WaitForSingleObject(held_, 30'000) == WAIT_OBJECT_0;
    }
    ~ClipboardHolder() {
        SetEvent(release_);
        if (started_) {
            WaitForSingleObject(process_.hProcess, 30'000);
            CloseHandle(process_.hProcess);
            CloseHandle(process_.hThread);
        }
        CloseHandle(held_);
        CloseHandle(release_);
    }
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;

    bool holding() const { return holding_; }

private:
    HANDLE held_ = nullptr;
    HANDLE release_ = nullptr;
    PROCESS_INFORMATION process_{};
    BOOL started_ = FALSE;
    bool holding_ = false;
};

using FaultTest = AppTest;

TEST_F(FaultTest, CopyWhileAnotherProgramHoldsTheClipboardTellsTheUserAndCarriesOn) {
    chooseItem(main.CityCB.handle(), 0);
    click(main.Enter.handle());
    const std::wstring number = main.No.text();
    DialogReading error;
    {
        ClipboardHolder holder;
        ASSERT_TRUE(holder.holding()) << "the other program could not take the clipboard";
        ModalHelper helper([&](HWND window) {
            error = readDialog(window);
            closeWindow(window, CloseBy::clickOk);
        });
        click(main.Button1.handle());
        ASSERT_TRUE(helper.met()) << "Copy failed without telling the user";
    }
    EXPECT_EQ(error.caption, L"Diradez 1.52");
    EXPECT_EQ(error.text.rfind(L"Cannot open the clipboard: ", 0), 0u) << forms::narrow(error.text);
    EXPECT_NE(error.text.find(L"(error "), std::wstring::npos) << "the system's reason follows";
    EXPECT_EQ(error.icon, LoadIconW(nullptr, IDI_ERROR));
    EXPECT_EQ(main.No.text(), number);
    EXPECT_TRUE(main.Button1.enabled());

    click(main.Button1.handle());
    EXPECT_EQ(guitest::clipboardText(), number) << "Copy works again once the clipboard is free";
}

TEST_F(FaultTest, CopyWithTheNumberBoxEmptiedLeavesAnotherProgramsTextOnTheClipboard) {
    chooseItem(main.CityCB.handle(), 0);
    click(main.Enter.handle());
    const std::wstring theirs = L"另一程式的文字 other text";
    ClipboardHolder other(theirs);
    ASSERT_TRUE(other.holding()) << "the other program could not put its text on the clipboard";
    chooseItem(main.CB2.handle(), 0);
    ASSERT_EQ(main.No.text(), L"");
    ASSERT_TRUE(main.Button1.enabled());
    const DWORD before = GetClipboardSequenceNumber();
    pressCopyExpectingNoWindow(main);
    EXPECT_EQ(GetClipboardSequenceNumber(), before) << "Copy wrote to the clipboard";
    EXPECT_EQ(guitest::clipboardText(), theirs);
}

TEST_F(FaultTest, ClockFailureStillMakesValidNumbers) {
    setSecondsClock([] { return std::int64_t{-1}; });
    EXPECT_EQ(clockSeed(), 0xFFFFFFFFu);
    chooseItem(main.CityCB.handle(), 8);
    click(main.Enter.handle());
    EXPECT_EQ(main.No.text(), L"I111642571");
    EXPECT_EQ(checkNumber(forms::narrow(main.No.text())), Verdict::correct);

    chooseItem(main.CB2.handle(), 3);
    std::wstring listed;
    {
        ModalHelper helper([&](HWND list) {
            listed = guitest::textOf(GetWindow(list, GW_CHILD));
            closeWindow(list, CloseBy::closeBox);
        });
        click(main.Enter.handle());
        ASSERT_TRUE(helper.met());
    }
    std::wstring expected;
    for (const std::string& number : makeBatch(main.state(), 20)) {
        EXPECT_EQ(checkNumber(number), Verdict::correct) << number;
        expected += forms::widen(number) + L"\r\n";
    }
    EXPECT_EQ(listed.substr(0, expected.size() - 2), expected.substr(0, expected.size() - 2));
}

TEST(LayoutFaultTest, BrokenOrMissingLayoutEndsStartUpWithItsWindowAndLine) {
    struct {
        const wchar_t* module;
        const wchar_t* message;  // how the error display's text begins
    } cases[] = {
        {L"layout_fault_syntax.dll", L"Layout MAIN, line 5: "},
        {L"layout_fault_wrong_kind.dll", L"Layout Main, line 10: "},
        {L"layout_fault_missing_list.dll", L"Cannot load the layout of window MUCH: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(forms::narrow(c.module));
        HMODULE resources = LoadLibraryW(besideThisProgram(c.module).c_str());
        ASSERT_NE(resources, nullptr);
        DialogReading error;
        int exitCode = -1;
        std::vector<HWND> left;
        {
            forms::Application app{resources};
            {
                ModalHelper helper([&](HWND window) {
                    error = readDialog(window);
                    closeWindow(window, CloseBy::clickOk);
                });
                exitCode = runProject(app);
                ASSERT_TRUE(helper.met()) << "start-up failed without telling the user";
            }
            EXPECT_FALSE(app.mainForm() && IsWindowVisible(app.mainForm()->handle())) << "no window is shown";
        }
        EXPECT_EQ(exitCode, 1);
        EXPECT_EQ(error.caption, L"Diradez 1.52");
        EXPECT_EQ(error.text.rfind(c.message, 0), 0u) << forms::narrow(error.text);
        EXPECT_EQ(error.icon, LoadIconW(nullptr, IDI_ERROR));
        FreeLibrary(resources);
    }
}

}  // namespace
}  // namespace diradez
