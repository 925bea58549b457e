#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include <forms/application.h>

#include "modal_helper.h"
#include "test_form.h"
#include "user_actions.h"

namespace guitest {
namespace {

TEST(Application, TitleIsTheCaptionOfTheWindowThatOwnsTheOthers) {
    forms::Application app{testResources()};
    app.setTitle(L"Diradez 1.52");
    TestForm& form = app.createForm<TestForm>();
    EXPECT_EQ(textOf(app.handle()), L"Diradez 1.52");
    EXPECT_EQ(GetWindow(form.handle(), GW_OWNER), app.handle());
    EXPECT_EQ(textOf(form.handle()), L"测试 Test") << "the window keeps its own caption";
    EXPECT_NE(SendMessageW(app.handle(), WM_GETICON, ICON_BIG, 0), 0) << "the task bar shows the main window's icon";
}

TEST(Application, FirstFormCreatedIsTheMainWindow) {
    forms::Application app{testResources()};
    EXPECT_EQ(app.mainForm(), nullptr);
    TestForm& first = app.createForm<TestForm>();
    app.createForm<TestForm>();
    EXPECT_EQ(app.mainForm(), &first);
}

TEST(Application, ClosingTheMainWindowEndsTheLoop) {
    forms::Application app{testResources()};
    TestForm& main = app.createForm<TestForm>();
    TestForm& other = app.createForm<TestForm>();
    bool otherVisible = true;
    {
        ModalHelper helper([&](HWND window) {
            otherVisible = IsWindowVisible(other.handle());
            closeWindow(window, CloseBy::closeBox);
        });
        app.run();
        EXPECT_TRUE(helper.met());
    }
    EXPECT_FALSE(otherVisible) << "only the main window is shown";
    EXPECT_TRUE(IsWindow(main.handle())) << "the windows remain until the application goes";
}

TEST(Application, ClosingTheMainWindowDuringAModalOneEndsBoth) {
    forms::Application app{testResources()};
    TestForm& main = app.createForm<TestForm>();
    main.Go.OnClick = [&](forms::Component&) {
        PostMessageW(main.handle(), WM_CLOSE, 0, 0);
        app.showMessage(L"ended from outside", forms::MessageKind::plain);
    };
    app.showMainForm();
    click(main.Go.handle());
    MSG message{};
    EXPECT_EQ(PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE), TRUE) << "the quit reaches the outer loop";
}

class Recorded : public TestForm {
public:
    Recorded(forms::Application& app, std::vector<int>& log, int id) : TestForm(app), log_(log), id_(id) {}
    ~Recorded() override { log_.push_back(id_); }

private:
    std::vector<int>& log_;
    int id_;
};

TEST(Application, DestroysItsFormsLastCreatedFirst) {
    std::vector<int> destroyed;
    {
        forms::Application app{testResources()};
        app.createForm<Recorded>(destroyed, 1);
        Recorded& second = app.createForm<Recorded>(destroyed, 2);
        app.createForm<Recorded>(destroyed, 3);
        app.createForm<Recorded>(destroyed, 4);
        app.destroyForm(second);
        EXPECT_EQ(destroyed, std::vector<int>{2});
    }
    EXPECT_EQ(destroyed, (std::vector<int>{2, 4, 3, 1}));
}

TEST(Application, FormWithoutItsLayoutFailsNamingIt) {
    forms::Application app{GetModuleHandleW(L"kernel32.dll")};
    try {
        app.createForm<TestForm>();
        FAIL() << "no error";
    } catch (const std::exception& error) {
        EXPECT_EQ(std::string(error.what()).rfind("Cannot load the layout of window TEST: ", 0), 0u) << error.what();
    }
    EXPECT_EQ(app.mainForm(), nullptr);
}

}  // namespace
}  // namespace guitest
