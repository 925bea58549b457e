#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include <forms/dpi.h>
#include <forms/layout.h>

#include "modal_helper.h"
#include "test_form.h"
#include "user_actions.h"

namespace guitest {
namespace {

// The box of a child window in its parent's client area.
forms::Box boxOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

LOGFONTW fontOf(HWND window) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

class FormTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(forms::dpiOfWindow(form.handle()), 96u) << "these tests expect a 96 DPI screen"; }

    forms::Application app{testResources()};
    TestForm& form = app.createForm<TestForm>();
};

TEST_F(FormTest, WindowIsBuiltHiddenFromItsLayout) {
    EXPECT_FALSE(IsWindowVisible(form.handle()));
    EXPECT_EQ(textOf(form.handle()), L"测试 Test");
    RECT client{};
    GetClientRect(form.handle(), &client);
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, 200);
    RECT window{};
    GetWindowRect(form.handle(), &window);
    EXPECT_EQ(window.left, 40);
    EXPECT_EQ(window.top, 30);

    const auto style = GetWindowLongPtrW(form.handle(), GWL_STYLE);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME) << "the border is fixed";
    EXPECT_EQ(GetWindow(form.handle(), GW_OWNER), app.handle());
    EXPECT_NE(SendMessageW(form.handle(), WM_GETICON, ICON_BIG, 0), 0);
    EXPECT_NE(SendMessageW(form.handle(), WM_GETICON, ICON_SMALL, 0), 0);
}

TEST_F(FormTest, ControlsSitInTheirBoxesWithTheirTexts) {
    struct {
        HWND window;
        forms::Box box;
        const wchar_t* text;
    } cases[] = {
        {form.Name.handle(), {8, 8, 100, 21}, L""},     {form.Left.handle(), {8, 70, 50, 17}, L"左"},
        {form.Right.handle(), {60, 70, 50, 17}, L"右"}, {form.Go.handle(), {8, 100, 60, 20}, L"Go"},
        {form.Lines.handle(), {120, 70, 100, 60}, L""}, {form.Frame.handle(), {200, 100, 90, 90}, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(textOf(c.window)));
        EXPECT_EQ(boxOf(c.window), c.box);
        EXPECT_EQ(textOf(c.window), c.text);
        EXPECT_TRUE(IsWindowVisible(c.window) || !IsWindowVisible(form.handle()));
    }
    // A combo box is as tall as its font makes it, so only its place and width are fixed.
    const forms::Box choice = boxOf(form.Choice.handle());
    EXPECT_EQ(choice.left, 8);
    EXPECT_EQ(choice.top, 40);
    EXPECT_EQ(choice.width, 100);
    EXPECT_EQ(textOf(form.Choice.handle()), L"   挑选");
    EXPECT_EQ(SendMessageW(form.Choice.handle(), CB_GETCOUNT, 0, 0), 12);
    EXPECT_EQ(SendMessageW(form.Choice.handle(), CB_GETCURSEL, 0, 0), CB_ERR) << "the layout selects no row";
    EXPECT_EQ(form.Caption.text(), L"标签");
}

TEST_F(FormTest, ControlsTakeTheirOwnFontOrTheWindows) {
    struct {
        HWND window;
        const wchar_t* face;
        LONG height;
    } cases[] = {
        {form.Name.handle(), L"宋体", -13},
        {form.Choice.handle(), L"宋体", -12},
        {form.Short.handle(), L"MS Sans Serif", -11},
        {form.Go.handle(), L"MS Sans Serif", -11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.face)));
        const LOGFONTW font = fontOf(c.window);
        EXPECT_STREQ(font.lfFaceName, c.face);
        EXPECT_EQ(font.lfHeight, c.height);
        EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
    }
}

TEST_F(FormTest, SettingsOfEachKindReachTheControls) {
    EXPECT_EQ(SendMessageW(form.Name.handle(), EM_GETLIMITTEXT, 0, 0), 10);
    EXPECT_TRUE(GetWindowLongPtrW(form.Lines.handle(), GWL_STYLE) & ES_READONLY);
    EXPECT_TRUE(GetWindowLongPtrW(form.Lines.handle(), GWL_STYLE) & ES_MULTILINE);
    EXPECT_TRUE(form.Left.checked());
    EXPECT_FALSE(form.Right.checked());
}

TEST_F(FormTest, TabOrderIsTheLayoutsOrderOfTabStops) {
    std::vector<HWND> order{form.Name.handle()};
    for (int step = 0; step < 6; ++step)
        order.push_back(GetNextDlgTabItem(form.handle(), order.back(), FALSE));
    const std::vector<HWND> expected{form.Name.handle(), form.Choice.handle(), form.Short.handle(), form.Left.handle(),
                                     form.Go.handle(),   form.Lines.handle(),  form.Name.handle()};
    EXPECT_EQ(order, expected);
}

TEST_F(FormTest, TabKeyMovesTheFocusInTabOrder) {
    form.show();
    processPending(app);
    ASSERT_EQ(GetFocus(), form.Name.handle()) << "the first control in tab order has the focus at first";
    const std::vector<HWND> expected{editOf(form.Choice.handle()), editOf(form.Short.handle()),
                                     form.Left.handle(),           form.Go.handle(),
                                     form.Lines.handle(),          form.Name.handle()};
    for (HWND next : expected) {
        pressKey(app, GetFocus(), VK_TAB);
        EXPECT_EQ(GetFocus(), next);
    }
}

TEST_F(FormTest, ActivatingAgainRestoresTheFocusedControl) {
    form.show();
    processPending(app);
    SetFocus(form.Go.handle());
    {
        ModalHelper helper([](HWND dialog) { closeWindow(dialog, CloseBy::enterKey); });
        app.showMessage(L"a", forms::MessageKind::plain);
        ASSERT_TRUE(helper.met());
    }
    EXPECT_EQ(GetActiveWindow(), form.handle());
    EXPECT_EQ(GetFocus(), form.Go.handle());
}

TEST_F(FormTest, ScalesToTheDpiTheSystemReports) {
    RECT suggested{100, 80, 100 + 640, 80 + 480};
    SendMessageW(form.handle(), forms::kDpiChangedMessage, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&suggested));
    EXPECT_EQ(boxOf(form.Name.handle()), (forms::Box{16, 16, 200, 42}));
    EXPECT_EQ(boxOf(form.Go.handle()), (forms::Box{16, 200, 120, 40}));
    EXPECT_EQ(fontOf(form.Name.handle()).lfHeight, -26);
    RECT client{};
    GetClientRect(form.handle(), &client);
    EXPECT_EQ(client.right, 600);
    EXPECT_EQ(client.bottom, 400);
    RECT window{};
    GetWindowRect(form.handle(), &window);
    EXPECT_EQ(window.left, 100);
    EXPECT_EQ(window.top, 80);
}

TEST_F(FormTest, ShownModallyItDisablesTheOtherWindowsUntilClosed) {
    TestForm& other = app.createForm<TestForm>();
    app.showMainForm();
    processPending(app);
    ASSERT_EQ(GetActiveWindow(), form.handle());

    bool mainEnabled = true;
    bool applicationEnabled = true;
    {
        ModalHelper helper([&](HWND window) {
            mainEnabled = IsWindowEnabled(form.handle());
            applicationEnabled = IsWindowEnabled(app.handle());
            closeWindow(window, CloseBy::closeBox);
        });
        other.showModal();
        ASSERT_TRUE(helper.met());
    }
    EXPECT_FALSE(mainEnabled);
    EXPECT_FALSE(applicationEnabled);
    EXPECT_FALSE(other.visible()) << "closing a modal window hides it";
    EXPECT_TRUE(IsWindowEnabled(form.handle()));
    EXPECT_TRUE(IsWindowEnabled(app.handle()));
    EXPECT_EQ(GetActiveWindow(), form.handle());
}

TEST_F(FormTest, ModalWindowWithoutButtonsIgnoresEnterAndEsc) {
    TestForm& other = app.createForm<TestForm>();
    other.Lines.appendLine(L"line");
    bool openAfterKeys = false;
    {
        ModalHelper helper([&](HWND window) {
            for (const UINT key : {VK_RETURN, VK_ESCAPE})
                PostMessageW(other.Lines.handle(), WM_KEYDOWN, key, 1);
            waitForPostedMessages(other.Lines.handle());
            openAfterKeys = IsWindowVisible(window);
            closeWindow(window, CloseBy::closeBox);
        });
        other.showModal();
        ASSERT_TRUE(helper.met());
    }
    EXPECT_TRUE(openAfterKeys);
}

}  // namespace
}  // namespace guitest
