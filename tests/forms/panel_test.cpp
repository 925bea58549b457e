// Windowed controls on a panel get what they would get on the form itself: their
// notifications reach their handlers through the form's error display, and their colours are
// the form's choice.
#include <gtest/gtest.h>

#include <windows.h>

#include <stdexcept>
#include <string>

#include <forms/application.h>
#include <forms/edit.h>
#include <forms/form.h>
#include <forms/memo.h>
#include <forms/panel.h>

#include "modal_helper.h"
#include "test_form.h"
#include "user_actions.h"

namespace guitest {
namespace {

class PanelForm : public forms::Form {
public:
    explicit PanelForm(forms::Application& app) : Form(app, L"PANELTEST") {}

    forms::Panel& Holder = control<forms::Panel>("Holder");
    forms::Edit& Entry = control<forms::Edit>("Entry");
    forms::Memo& Notes = control<forms::Memo>("Notes");
};

class PanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.setTitle(L"应用 1.0");
        app.showMainForm();
        processPending(app);
    }

    forms::Application app{testResources()};
    PanelForm& form = app.createForm<PanelForm>();
};

TEST_F(PanelTest, ReadOnlyMemoOnAPanelKeepsTheWindowColour) {
    HWND memo = form.Notes.handle();
    HDC dc = GetDC(memo);
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(
        form.Holder.handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(memo)));
    ReleaseDC(memo, dc);
    EXPECT_EQ(brush, GetSysColorBrush(COLOR_WINDOW)) << "the brush the panel answers the memo with";

    // What the memo painted, read from its own surface: the screen may show it only a moment
    // later (Wine hands a window's drawing to the display when it next has time), and until
    // then shows the panel's face behind it.
    RedrawWindow(form.handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    HDC painted = GetDC(memo);
    const COLORREF shown = GetPixel(painted, 100, 45);
    ReleaseDC(memo, painted);
    EXPECT_EQ(shown, GetSysColor(COLOR_WINDOW)) << std::hex << shown;
}

TEST_F(PanelTest, EditOnAPanelReachesItsHandlerAndItsFailureTheErrorDisplay) {
    int changes = 0;
    form.Entry.OnChange = [&](forms::Component&) {
        if (++changes == 1) throw std::runtime_error("面板 failed");
    };
    DialogReading shown;
    {
        ModalHelper helper([&](HWND dialog) {
            shown = readDialog(dialog);
            closeWindow(dialog, CloseBy::clickOk);
        });
        type(form.Entry.handle(), L"x");
        ASSERT_TRUE(helper.met()) << "the handler's failure was not shown";
    }
    EXPECT_EQ(shown.caption, L"应用 1.0");
    EXPECT_EQ(shown.text, L"面板 failed.");
    EXPECT_EQ(shown.icon, LoadIconW(nullptr, IDI_ERROR));

    type(form.Entry.handle(), L"y");
    EXPECT_EQ(changes, 2) << "the edit keeps reporting";
    EXPECT_EQ(form.Entry.text(), L"xy");
}

}  // namespace
}  // namespace guitest
