#include <gtest/gtest.h>

#include <windows.h>

#include <stdexcept>
#include <string>

#include <forms/application.h>

#include "modal_helper.h"
#include "test_form.h"
#include "user_actions.h"

namespace guitest {
namespace {

class MessageDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.setTitle(L"应用 1.0");
        app.showMainForm();
        processPending(app);
    }

    // Shows a dialog through show, reads it and closes it as asked; returns what was read.
    template <class Show>
    DialogReading meet(Show show, CloseBy how = CloseBy::clickOk) {
        DialogReading reading;
        {
            ModalHelper helper([&](HWND dialog) {
                reading = readDialog(dialog);
                formEnabledMeanwhile = IsWindowEnabled(form.handle());
                closeWindow(dialog, how);
            });
            show();
            EXPECT_TRUE(helper.met()) << "no dialog appeared";
        }
        return reading;
    }

    forms::Application app{testResources()};
    TestForm& form = app.createForm<TestForm>();
    bool formEnabledMeanwhile = true;
};

TEST_F(MessageDialogTest, KindsDifferInCaptionAndIcon) {
    const HICON stop = LoadIconW(nullptr, IDI_ERROR);
    struct {
        forms::MessageKind kind;
        const wchar_t* caption;
        HICON icon;
    } cases[] = {
        {forms::MessageKind::plain, L"应用 1.0", nullptr},
        {forms::MessageKind::error, L"Error", stop},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.caption)));
        const DialogReading dialog = meet([&] { app.showMessage(L"身份證字號正確!", c.kind); });
        EXPECT_EQ(dialog.caption, c.caption);
        EXPECT_EQ(dialog.text, L"身份證字號正確!") << "the text is shown unchanged";
        EXPECT_EQ(dialog.icon, c.icon);
        EXPECT_EQ(dialog.buttons, std::vector<std::wstring>{L"OK"});
    }
}

TEST_F(MessageDialogTest, EnterEscAClickAndTheCloseBoxEachCloseIt) {
    for (const CloseBy how : {CloseBy::enterKey, CloseBy::escapeKey, CloseBy::clickOk, CloseBy::closeBox}) {
        SCOPED_TRACE(static_cast<int>(how));
        meet([&] { app.showMessage(L"x", forms::MessageKind::plain); }, how);
    }
}

TEST_F(MessageDialogTest, CentredOnTheScreenAndModalToTheTool) {
    const DialogReading dialog = meet([&] { app.showMessage(L"centre", forms::MessageKind::error); });
    const int middleX = (dialog.rect.left + dialog.rect.right) / 2;
    const int middleY = (dialog.rect.top + dialog.rect.bottom) / 2;
    EXPECT_NEAR(middleX, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR(middleY, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
    EXPECT_FALSE(formEnabledMeanwhile);
    EXPECT_TRUE(IsWindowEnabled(form.handle()));
    EXPECT_EQ(GetActiveWindow(), form.handle());
}

TEST_F(MessageDialogTest, LongTextWrapsWithinHalfTheScreen) {
    std::wstring text;
    for (int word = 0; word < 80; ++word)
        text += L"wrapping ";
    const DialogReading dialog = meet([&] { app.showMessage(text, forms::MessageKind::plain); });
    EXPECT_EQ(dialog.text, text);
    EXPECT_LE(dialog.rect.right - dialog.rect.left, GetSystemMetrics(SM_CXSCREEN) / 2 + 100);
    EXPECT_GT(dialog.rect.bottom - dialog.rect.top, 100) << "several lines";
}

TEST(ErrorDisplayText, AddsAFullStopAfterACharacterAboveIt) {
    struct {
        const char* message;
        const wchar_t* shown;
    } cases[] = {
        {"", L""},
        {"'abc' is not a valid integer value", L"'abc' is not a valid integer value."},
        {"ends in a digit 7", L"ends in a digit 7."},
        {"ends in a slash /", L"ends in a slash /."},  // '/' is 0x2F
        {"身份證字號錯誤", L"身份證字號錯誤."},
        {"already.", L"already."},
        {"exclaimed!", L"exclaimed!"},
        {"comma,", L"comma,"},
        {"(bracketed)", L"(bracketed)"},
        {"hyphen-", L"hyphen-"},
        {"blank ", L"blank "},
        {"hash#", L"hash#"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(forms::errorDisplayText(c.message), c.shown);
    }
}

TEST_F(MessageDialogTest, ExceptionLeavingAHandlerIsShownAndTheLoopCarriesOn) {
    int clicks = 0;
    form.Go.OnClick = [&](forms::Component&) {
        if (++clicks == 1) throw std::runtime_error("第一次 failed");
    };
    const DialogReading dialog = meet([&] { click(form.Go.handle()); });
    EXPECT_EQ(dialog.caption, L"应用 1.0");
    EXPECT_EQ(dialog.text, L"第一次 failed.");
    EXPECT_EQ(dialog.icon, LoadIconW(nullptr, IDI_ERROR));
    EXPECT_EQ(dialog.buttons, std::vector<std::wstring>{L"OK"});
    EXPECT_FALSE(formEnabledMeanwhile);
    EXPECT_EQ(GetActiveWindow(), form.handle()) << "the window active before is active again";

    click(form.Go.handle());
    EXPECT_EQ(clicks, 2) << "the window keeps working";
}

}  // namespace
}  // namespace guitest
