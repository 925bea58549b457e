#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include <diradez/check.h>
#include <diradez/generate.h>
#include <diradez/region.h>
#include <forms/text.h>

#include "app_session.h"

namespace diradez {
namespace {

// The number a single generation makes for this region row and sex at the fixed clock.
std::wstring expectedSingle(int row, std::int32_t sex) {
    GeneratorState state;
    state.letter = regionAt(row)->letter;
    state.code = regionAt(row)->code;
    state.sex = sex;
    return forms::widen(makeSingleNumber(state));
}

// Runs an action that opens a modal window, reads that window and closes it as asked.
DialogReading meetDialog(const std::function<void()>& action, CloseBy how = CloseBy::clickOk) {
    DialogReading reading;
    meet(
        action, [&](HWND window) { reading = readDialog(window); }, how);
    return reading;
}

using MainWindowTest = AppTest;

TEST(MainWindowStates, ButtonsFollowTheStateTable) {
    using Step = std::function<void(TMain&)>;
    const auto region = [](int row) -> Step { return [row](TMain& m) { chooseItem(m.CityCB.handle(), row); }; };
    const auto typeRegion = [](std::wstring text) -> Step {
        return [text](TMain& m) { type(m.CityCB.handle(), text); };
    };
    const auto quantity = [](int row) -> Step { return [row](TMain& m) { chooseItem(m.CB2.handle(), row); }; };
    const auto typeQuantity = [](std::wstring text) -> Step {
        return [text](TMain& m) { type(m.CB2.handle(), text); };
    };
    const auto typeNumber = [](std::wstring text) -> Step { return [text](TMain& m) { type(m.No.handle(), text); }; };
    const Step generate = [](TMain& m) {
        ModalHelper helper([](HWND list) { closeWindow(list, CloseBy::closeBox); });
        click(m.Enter.handle());
    };
    struct {
        const char* situation;
        std::vector<Step> steps;
        bool enter, enter2, button1;
    } cases[] = {
        {"window created", {}, false, false, false},
        {"region chosen", {region(0)}, true, false, false},
        {"region typed before any was chosen", {typeRegion(L"台北")}, false, false, false},
        {"region typed after one was chosen", {region(4), typeRegion(L"x")}, true, false, false},
        {"number typed", {typeNumber(L"A1")}, false, true, true},
        {"number typed, then erased", {typeNumber(L"A"), typeNumber(L"\b")}, false, false, false},
        {"quantity 1 chosen", {quantity(0)}, false, true, true},
        {"quantity 5 chosen", {typeNumber(L"A"), quantity(1)}, false, false, false},
        {"quantity 10 chosen", {typeNumber(L"A"), quantity(2)}, false, false, false},
        {"quantity 20 chosen", {typeNumber(L"A"), quantity(3)}, false, false, false},
        {"number typed with quantity 5", {quantity(1), typeNumber(L"A")}, false, true, true},
        {"quantity 1 after 20", {quantity(3), quantity(0)}, false, true, true},
        {"quantity typed", {typeNumber(L"A"), typeQuantity(L"20")}, false, true, true},
        {"single number generated", {region(0), generate}, true, true, true},
        {"batch generated", {region(0), quantity(3), typeNumber(L"A"), generate}, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        AppSession fresh;
        for (const Step& step : c.steps)
            step(fresh.main());
        EXPECT_EQ(fresh.main().Enter.enabled(), c.enter);
        EXPECT_EQ(fresh.main().Enter2.enabled(), c.enter2);
        EXPECT_EQ(fresh.main().Button1.enabled(), c.button1);
        for (forms::WindowedControl* always : std::initializer_list<forms::WindowedControl*>{
                 &fresh.main().About, &fresh.main().Boy, &fresh.main().Girl, &fresh.main().CityCB, &fresh.main().CB2,
                 &fresh.main().No}) {
            EXPECT_TRUE(always->enabled()) << always->name();
        }
    }
}

TEST_F(MainWindowTest, ChoosingQuantity1EmptiesTheNumberBoxButOthersLeaveIt) {
    type(main.No.handle(), L"A123");
    chooseItem(main.CB2.handle(), 2);
    EXPECT_EQ(main.No.text(), L"A123");
    chooseItem(main.CB2.handle(), 0);
    EXPECT_EQ(main.No.text(), L"");
}

TEST_F(MainWindowTest, GenerateMakesAValidNumberForTheRegionAndSex) {
    struct {
        int row;
        bool girl;
    } cases[] = {{0, false}, {8, true}, {25, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        chooseItem(main.CityCB.handle(), c.row);
        click(c.girl ? main.Girl.handle() : main.Boy.handle());
        click(main.Enter.handle());
        const std::wstring number = main.No.text();
        EXPECT_EQ(number, expectedSingle(c.row, c.girl ? 2 : 1));
        ASSERT_EQ(number.size(), 10u);
        EXPECT_EQ(number[0], static_cast<wchar_t>(L'A' + c.row));
        EXPECT_EQ(number[1], c.girl ? L'2' : L'1');
        EXPECT_EQ(checkNumber(forms::narrow(number)), Verdict::correct);
    }
}

TEST_F(MainWindowTest, TypingIntoTheRegionBoxKeepsTheRegionChosenBefore) {
    chooseItem(main.CityCB.handle(), 1);
    type(main.CityCB.handle(), L"嘉义");
    click(main.Enter.handle());
    EXPECT_EQ(main.No.text(), expectedSingle(1, 1));
}

TEST_F(MainWindowTest, TypedQuantityNeverMakesABatch) {
    chooseItem(main.CityCB.handle(), 0);
    type(main.CB2.handle(), L"20");
    ModalHelper helper([](HWND list) { closeWindow(list, CloseBy::closeBox); });
    click(main.Enter.handle());
    EXPECT_FALSE(helper.met()) << "a list window opened";
    EXPECT_EQ(main.No.text(), expectedSingle(0, 1));
}

TEST_F(MainWindowTest, CheckShowsTheVerdictInItsDialog) {
    struct {
        const wchar_t* number;
        const wchar_t* caption;
        const wchar_t* text;
        HICON icon;
    } cases[] = {
        {L"A123456789", L"Diradez 1.52", L"身份證字號正確!", nullptr},
        {L"a123456789", L"Diradez 1.52", L"身份證字號正確!", nullptr},
        {L"A123456780", L"Error", L"身份證字號錯誤!", LoadIconW(nullptr, IDI_ERROR)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(forms::narrow(c.number));
        main.No.setText(c.number);
        const DialogReading dialog = meetDialog([&] { click(main.Enter2.handle()); }, CloseBy::enterKey);
        EXPECT_EQ(dialog.caption, c.caption);
        EXPECT_EQ(dialog.text, c.text);
        EXPECT_EQ(dialog.icon, c.icon);
        EXPECT_EQ(dialog.buttons, std::vector<std::wstring>{L"OK"});
        EXPECT_EQ(main.No.text(), c.number);
    }
}

TEST_F(MainWindowTest, ConversionFailureIsShownAndTheWindowCarriesOn) {
    struct {
        const wchar_t* number;
        const wchar_t* message;
    } cases[] = {
        {L"Aabc", L"'abc' is not a valid integer value."},
        {L"A12 ", L"'12 ' is not a valid integer value."},
        {L"", L"'' is not a valid integer value."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(forms::narrow(c.number));
        chooseItem(main.CB2.handle(), 0);  // Check stays enabled even for an empty box
        main.No.setText(c.number);
        bool mainEnabled = true;
        DialogReading dialog;
        {
            ModalHelper helper([&](HWND window) {
                dialog = readDialog(window);
                mainEnabled = IsWindowEnabled(main.handle());
                closeWindow(window, CloseBy::escapeKey);
            });
            click(main.Enter2.handle());
            ASSERT_TRUE(helper.met());
        }
        EXPECT_EQ(dialog.caption, L"Diradez 1.52");
        EXPECT_EQ(dialog.text, c.message);
        EXPECT_EQ(dialog.icon, LoadIconW(nullptr, IDI_ERROR));
        EXPECT_FALSE(mainEnabled);
        EXPECT_EQ(GetActiveWindow(), main.handle());
        EXPECT_EQ(main.No.text(), c.number);
        EXPECT_TRUE(main.Enter2.enabled());
        EXPECT_TRUE(main.Button1.enabled());
    }
    main.No.setText(L"A123456789");
    EXPECT_EQ(meetDialog([&] { click(main.Enter2.handle()); }).text, L"身份證字號正確!") << "the window still works";
}

TEST_F(MainWindowTest, CopyPutsTheWholeNumberOnTheClipboard) {
    chooseItem(main.CityCB.handle(), 3);
    click(main.Enter.handle());
    SendMessageW(main.No.handle(), EM_SETSEL, 2, 3);
    click(main.Button1.handle());
    EXPECT_EQ(guitest::clipboardText(), main.No.text());
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(main.No.handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 10u) << "the whole number is selected";
}

TEST_F(MainWindowTest, NumberBoxTakesTenCharacters) {
    type(main.No.handle(), L"A1234567890123");
    EXPECT_EQ(main.No.text(), L"A123456789");
}

TEST_F(MainWindowTest, RegionListDropsEightRowsAndQuantityListFour) {
    EXPECT_EQ(SendMessageW(main.CityCB.handle(), CB_GETCOUNT, 0, 0), 26);
    for (int row = 0; row < kRegionCount; ++row) {
        wchar_t text[32] = {};
        SendMessageW(main.CityCB.handle(), CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text));
        EXPECT_EQ(text, forms::widen(regionTable()[static_cast<std::size_t>(row)].listText));
    }
    struct {
        HWND box;
        int rows;
    } cases[] = {{main.CityCB.handle(), 8}, {main.CB2.handle(), 4}};
    for (const auto& c : cases) {
        SendMessageW(c.box, CB_SHOWDROPDOWN, TRUE, 0);
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        GetComboBoxInfo(c.box, &info);
        RECT list{};
        GetClientRect(info.hwndList, &list);
        EXPECT_EQ(list.bottom / SendMessageW(info.hwndList, LB_GETITEMHEIGHT, 0, 0), c.rows);
        SendMessageW(c.box, CB_SHOWDROPDOWN, FALSE, 0);
    }
}

TEST_F(MainWindowTest, AboutOpensAFreshBoxEachTimeAndDestroysItWhenClosed) {
    for (int time = 0; time < 2; ++time) {
        SCOPED_TRACE(time);
        const DialogReading about = meetDialog([&] { click(main.About.handle()); }, CloseBy::closeBox);
        EXPECT_EQ(about.caption, L"About The Diradez 1.52");
        EXPECT_NEAR((about.rect.left + about.rect.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1)
            << "centred on the screen";
        EXPECT_FALSE(IsWindow(about.window));
        EXPECT_EQ(AboutBox, nullptr);
    }
}

}  // namespace
}  // namespace diradez
