#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include <diradez/check.h>
#include <diradez/generate.h>
#include <diradez/region.h>
#include <forms/text.h>

#include "app_session.h"

namespace diradez {
namespace {

// The batch list window as the user sees it while it is open.
struct ListReading {
    HWND window = nullptr;
    std::wstring caption;
    std::vector<std::wstring> lines;
    bool readOnly = false;
    bool mainEnabled = true;
    bool openAfterEnterEscAndTyping = false;
    std::wstring textAfterTyping;
};

std::vector<std::wstring> linesOf(HWND memo) {
    std::vector<std::wstring> lines;
    const auto count = static_cast<int>(SendMessageW(memo, EM_GETLINECOUNT, 0, 0));
    for (int line = 0; line < count; ++line) {
        wchar_t buffer[64] = {};
        *reinterpret_cast<WORD*>(buffer) = 63;
        const auto length = SendMessageW(memo, EM_GETLINE, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(buffer));
        lines.emplace_back(buffer, static_cast<std::size_t>(length));
    }
    return lines;
}

// Generates with quantity row, reads the list window, tries Enter, Esc and typing on it, and
// closes it with the close box.
ListReading generateBatch(TMain& main, int quantityRow) {
    ListReading reading;
    chooseItem(main.CB2.handle(), quantityRow);
    const auto read = [&](HWND window) {
        reading.window = window;
        reading.caption = textOf(window);
        reading.mainEnabled = IsWindowEnabled(main.handle());
        HWND memo = GetWindow(window, GW_CHILD);
        reading.lines = linesOf(memo);
        reading.readOnly = (GetWindowLongPtrW(memo, GWL_STYLE) & ES_READONLY) != 0;
        for (const UINT key : {VK_RETURN, VK_ESCAPE})
            guitest::postKey(window, key);
        PostMessageW(memo, WM_CHAR, L'x', 1);
        guitest::waitForPostedMessages(memo);
        reading.openAfterEnterEscAndTyping = IsWindowVisible(window);
        reading.textAfterTyping = textOf(memo);
    };
    meet([&] { click(main.Enter.handle()); }, read, CloseBy::closeBox, "list window");
    return reading;
}

using BatchListTest = AppTest;

TEST_F(BatchListTest, QuantityTwentyListsTwentyValidNumbersInAWindowTheUserCannotEdit) {
    chooseItem(main.CityCB.handle(), 0);
    click(main.Girl.handle());
    const ListReading list = generateBatch(main, 3);

    EXPECT_EQ(list.caption, L"Id No:");
    ASSERT_EQ(list.lines.size(), 20u);
    GeneratorState state;
    state.letter = 'A';
    state.code = regionAt(0)->code;
    state.sex = 2;
    const std::vector<std::string> expected = makeBatch(state, 20);
    for (std::size_t line = 0; line < list.lines.size(); ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(list.lines[line], forms::widen(expected[line]));
        EXPECT_EQ(checkNumber(forms::narrow(list.lines[line])), Verdict::correct);
        EXPECT_EQ(list.lines[line].substr(0, 2), L"A2");
    }
    EXPECT_TRUE(list.readOnly);
    EXPECT_TRUE(list.openAfterEnterEscAndTyping) << "Enter and Esc do not close the list";
    EXPECT_EQ(list.textAfterTyping.find(L'x'), std::wstring::npos) << "typing changes nothing";
    EXPECT_FALSE(list.mainEnabled) << "the list is modal";
}

TEST_F(BatchListTest, AfterTheListClosesTheHintStaysAndCheckAndCopyAreDisabled) {
    chooseItem(main.CityCB.handle(), 5);
    const ListReading list = generateBatch(main, 1);
    EXPECT_EQ(list.lines.size(), 5u);
    EXPECT_EQ(main.No.text(), L"請看另一邊");
    EXPECT_FALSE(main.Enter2.enabled());
    EXPECT_FALSE(main.Button1.enabled());
    EXPECT_TRUE(main.Enter.enabled());
    EXPECT_FALSE(IsWindow(list.window)) << "the list window is destroyed once closed";
    EXPECT_EQ(Much, nullptr);
    EXPECT_TRUE(IsWindowEnabled(main.handle()));
    EXPECT_EQ(GetActiveWindow(), main.handle());
}

TEST_F(BatchListTest, EachQuantityGivesItsCountAndTwoBatchesInOneSecondAreTheSame) {
    chooseItem(main.CityCB.handle(), 9);
    struct {
        int row;
        std::size_t lines;
    } cases[] = {{1, 5}, {2, 10}, {3, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        const ListReading first = generateBatch(main, c.row);
        const ListReading second = generateBatch(main, c.row);
        EXPECT_EQ(first.lines.size(), c.lines);
        EXPECT_EQ(first.lines, second.lines);
        EXPECT_NE(first.window, second.window) << "each batch gets a fresh window";
    }
}

}  // namespace
}  // namespace diradez
