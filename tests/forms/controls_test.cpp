#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <forms/win32_error.h>

#include "modal_helper.h"
#include "test_form.h"
#include "user_actions.h"

namespace guitest {
namespace {

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.Name.OnChange = [this](forms::Component& sender) {
            changes.push_back({sender.name(), textOf(form.Name.handle())});
        };
        form.Choice.OnChange = [this](forms::Component& sender) {
            changes.push_back({sender.name(), std::to_wstring(form.Choice.itemIndex())});
        };
        form.Left.OnClick = [this](forms::Component& sender) { changes.push_back({sender.name(), L"click"}); };
        form.Right.OnClick = [this](forms::Component& sender) { changes.push_back({sender.name(), L"click"}); };
        form.Go.OnClick = [this](forms::Component& sender) { changes.push_back({sender.name(), L"click"}); };
    }

    struct Event {
        std::string sender;
        std::wstring detail;  // what the sender showed while its handler ran
        friend bool operator==(const Event&, const Event&) = default;
    };

    forms::Application app{testResources()};
    TestForm& form = app.createForm<TestForm>();
    std::vector<Event> changes;
};

TEST_F(ControlsTest, AssignedTextFiresOnChangeOnceAndOnlyWhenItDiffers) {
    form.Name.setText(L"甲乙");
    form.Name.setText(L"甲乙");
    form.Name.setText(L"");
    form.Name.setText(L"");
    const std::vector<Event> expected{{"Name", L"甲乙"}, {"Name", L""}};
    EXPECT_EQ(changes, expected);
}

TEST_F(ControlsTest, TypingFiresOnChangeForEachCharacterUpToTheLimit) {
    type(form.Name.handle(), L"A12345678901");
    ASSERT_EQ(changes.size(), 10u) << "the eleventh and twelfth characters do not fit";
    EXPECT_EQ(changes.back(), (Event{"Name", L"A123456789"}));
    EXPECT_EQ(form.Name.text(), L"A123456789");
}

TEST_F(ControlsTest, CopyPutsTheSelectionOnTheClipboardAsUnicodeText) {
    form.Name.setText(L"台北A12345");
    form.Name.selectAll();
    form.Name.copyToClipboard();
    EXPECT_EQ(clipboardText(), L"台北A12345");

    SendMessageW(form.Name.handle(), EM_SETSEL, 2, 4);
    form.Name.copyToClipboard();
    EXPECT_EQ(clipboardText(), L"A1");
}

TEST_F(ControlsTest, CopyOfAnEmptySelectionLeavesTheClipboardAlone) {
    ASSERT_TRUE(putOnClipboard(L"已有 before"));
    struct {
        const wchar_t* text;
        int start, end;
    } cases[] = {{L"", 0, -1}, {L"A123", 2, 2}, {L"A123", 4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.text)));
        form.Name.setText(c.text);
        SendMessageW(form.Name.handle(), EM_SETSEL, static_cast<WPARAM>(c.start), c.end);
        const DWORD before = GetClipboardSequenceNumber();
        form.Name.copyToClipboard();
        EXPECT_EQ(GetClipboardSequenceNumber(), before);
        EXPECT_EQ(clipboardText(), L"已有 before");
    }
}

TEST_F(ControlsTest, CopyToABusyClipboardTellsWhy) {
    std::atomic<bool> holding{false};
    std::atomic<bool> release{false};
    std::thread holder([&] {
        if (OpenClipboard(nullptr)) {
            holding = true;
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            CloseClipboard();
        }
        holding = true;
    });
    while (!holding)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    form.Name.setText(L"A123456789");
    form.Name.selectAll();
    try {
        form.Name.copyToClipboard();
        ADD_FAILURE() << "no error while another thread holds the clipboard";
    } catch (const forms::Win32Error& error) {
        EXPECT_EQ(std::string(error.what()).rfind("Cannot open the clipboard", 0), 0u) << error.what();
    }
    release = true;
    holder.join();
}

TEST_F(ControlsTest, ComboBoxChangesForAChoiceAndForTyping) {
    chooseItem(form.Choice.handle(), 3);
    EXPECT_EQ(form.Choice.itemIndex(), 3);
    type(form.Choice.handle(), L"x");
    EXPECT_EQ(form.Choice.itemIndex(), -1) << "typed text selects no row";
    const std::vector<Event> expected{{"Choice", L"3"}, {"Choice", L"-1"}};
    EXPECT_EQ(changes, expected);
}

TEST_F(ControlsTest, DroppedListShowsAtMostEightRows) {
    form.show();
    processPending(app);
    struct {
        forms::ComboBox& box;
        int rows;
        bool scrolls;
    } cases[] = {{form.Choice, 8, true}, {form.Short, 4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box.name());
        SendMessageW(c.box.handle(), CB_SHOWDROPDOWN, TRUE, 0);
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        GetComboBoxInfo(c.box.handle(), &info);
        RECT list{};
        GetClientRect(info.hwndList, &list);
        const auto rowHeight = static_cast<int>(SendMessageW(info.hwndList, LB_GETITEMHEIGHT, 0, 0));
        ASSERT_GT(rowHeight, 0);
        EXPECT_EQ(list.bottom / rowHeight, c.rows);
        EXPECT_EQ((GetWindowLongPtrW(info.hwndList, GWL_STYLE) & WS_VSCROLL) != 0, c.scrolls);
        SendMessageW(c.box.handle(), CB_SHOWDROPDOWN, FALSE, 0);
    }
}

TEST_F(ControlsTest, RadioButtonRunsItsHandlerOnlyWhenItBecomesChecked) {
    click(form.Left.handle());
    EXPECT_TRUE(changes.empty()) << "Left was checked already";
    click(form.Right.handle());
    click(form.Right.handle());
    click(form.Left.handle());
    const std::vector<Event> expected{{"Right", L"click"}, {"Left", L"click"}};
    EXPECT_EQ(changes, expected);
    EXPECT_TRUE(form.Left.checked());
    EXPECT_FALSE(form.Right.checked());
}

TEST_F(ControlsTest, ArrowKeysMoveTheCheckWithinTheGroupAndTabLeadsToTheCheckedOne) {
    form.show();
    processPending(app);
    SetFocus(form.Left.handle());
    pressKey(app, form.Left.handle(), VK_RIGHT);
    EXPECT_EQ(GetFocus(), form.Right.handle());
    EXPECT_TRUE(form.Right.checked());
    EXPECT_FALSE(form.Left.checked());
    EXPECT_EQ(changes, (std::vector<Event>{{"Right", L"click"}}));

    pressKey(app, form.Right.handle(), VK_TAB);
    EXPECT_EQ(GetFocus(), form.Go.handle()) << "Tab leaves the group";
    SetFocus(editOf(form.Short.handle()));
    pressKey(app, GetFocus(), VK_TAB);
    EXPECT_EQ(GetFocus(), form.Right.handle()) << "Tab leads into the group at the checked button";
}

TEST_F(ControlsTest, EnterAndSpacePressTheFocusedButton) {
    form.show();
    processPending(app);
    SetFocus(form.Go.handle());
    pressKey(app, form.Go.handle(), VK_RETURN);
    pressKey(app, form.Go.handle(), VK_SPACE);
    EXPECT_EQ(changes, (std::vector<Event>{{"Go", L"click"}, {"Go", L"click"}}));
}

TEST_F(ControlsTest, MemoTakesAppendedLinesAndNoTyping) {
    form.Lines.appendLine(L"A123456789");
    form.Lines.appendLine(L"");
    form.Lines.appendLine(L"第三");
    type(form.Lines.handle(), L"x");
    SendMessageW(form.Lines.handle(), WM_KEYDOWN, VK_BACK, 1);
    EXPECT_EQ(textOf(form.Lines.handle()), L"A123456789\r\n\r\n第三");
    EXPECT_EQ(SendMessageW(form.Lines.handle(), EM_GETLINECOUNT, 0, 0), 3);
}

// Reads the screen where a window of this thread shows, once it has painted.
class ScreenShot {
public:
    explicit ScreenShot(HWND window) {
        UpdateWindow(window);
        GetWindowRect(window, &rect_);
        screen_ = GetDC(nullptr);
    }
    ~ScreenShot() { ReleaseDC(nullptr, screen_); }

    // The colour at x, y in the window's client coordinates.
    COLORREF at(HWND window, int x, int y) const {
        POINT point{x, y};
        ClientToScreen(window, &point);
        return GetPixel(screen_, point.x, point.y);
    }

private:
    RECT rect_{};
    HDC screen_ = nullptr;
};

TEST_F(ControlsTest, PanelDrawsItsBevelsAndColourAndThePictureLabelAndBevelOnIt) {
    form.show();
    processPending(app);
    const ScreenShot shot(form.handle());
    HWND panel = form.Frame.handle();
    EXPECT_EQ(shot.at(panel, 0, 0), GetSysColor(COLOR_BTNSHADOW)) << "the lowered outer bevel";
    EXPECT_EQ(shot.at(panel, 1, 1), GetSysColor(COLOR_BTNHIGHLIGHT)) << "the raised inner bevel";
    EXPECT_EQ(shot.at(panel, 85, 80), GetSysColor(COLOR_WINDOW)) << "the panel's own colour";
    EXPECT_EQ(shot.at(panel, 8, 8), GetSysColor(COLOR_BTNSHADOW)) << "the bevel's frame over the picture";
    // The picture's top band is light sky blue: blue well above red.
    const COLORREF sky = shot.at(panel, 40, 14);
    EXPECT_GT(GetBValue(sky), GetRValue(sky) + 20) << std::hex << sky;

    bool blueText = false;
    for (int x = 8; x < 32; ++x) {
        for (int y = 130; y < 142; ++y) {
            const COLORREF pixel = shot.at(form.handle(), x, y);
            blueText = blueText || (GetBValue(pixel) > 150 && GetRValue(pixel) < 80 && GetGValue(pixel) < 80);
        }
    }
    EXPECT_TRUE(blueText) << "the label is drawn in blue";
}

}  // namespace
}  // namespace guitest
