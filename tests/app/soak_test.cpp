// Long use of the main window: many cycles of everything a user does, after which the process
// holds no more GDI or USER objects or private memory than after the first cycle (within a
// small margin), no more C++ heap blocks or bytes at all, and every window that was opened is
// gone. DIRADEZ_SOAK_CYCLES sets the number of cycles (50 by default, as CI runs it).
#include <gtest/gtest.h>

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <diradez/check.h>
#include <diradez/clock.h>
#include <forms/application.h>
#include <forms/text.h>

#include "app_session.h"
#include "live_allocations.h"
#include "process_resources.h"

namespace diradez {
namespace {

// Growth allowed between the first cycle and the last: the system's own caches (fonts, the
// clipboard's format list, the heap's free lists) may settle a little later than one cycle.
constexpr long kObjectMargin = 4;
constexpr long long kMemoryMargin = 1024 * 1024;

int soakCycles() {
    if (const char* text = std::getenv("DIRADEZ_SOAK_CYCLES")) {
        const int cycles = std::atoi(text);
        if (cycles > 0) return cycles;
    }
    return 50;
}

// A clock that moves on one second per cycle, so the cycles make different numbers.
std::atomic<std::int64_t> soakSeconds{1'000'000'000};

class Soak {
public:
    Soak(TMain& main, int lastCycle) : main_(main), lastCycle_(lastCycle) {
        setSecondsClock([] { return soakSeconds.load(); });
    }

    void cycle(int index) {
        soakSeconds = 1'000'000'000 + index;
        chooseItem(main_.CityCB.handle(), index % 26);
        click(index % 2 == 0 ? main_.Boy.handle() : main_.Girl.handle());

        chooseItem(main_.CB2.handle(), 0);
        click(main_.Enter.handle());
        const std::wstring number = main_.No.text();
        EXPECT_EQ(checkNumber(forms::narrow(number)), Verdict::correct) << forms::narrow(number);

        expectDialog(L"身份證字號正確!");
        std::wstring wrong = number;
        wrong.back() = wrong.back() == L'9' ? L'0' : static_cast<wchar_t>(wrong.back() + 1);
        main_.No.setText(wrong);
        expectDialog(L"身份證字號錯誤!");
        main_.No.setText(L"A12x");
        expectDialog(L"'12x' is not a valid integer value.");

        main_.No.setText(number);
        const DWORD before = GetClipboardSequenceNumber();
        pressCopyExpectingNoWindow(main_);
        EXPECT_NE(GetClipboardSequenceNumber(), before) << "Copy put nothing on the clipboard";
        // Wine keeps a little memory for every read of the clipboard, so its text is read
        // only in the first cycle and the last.
        if (index == 0 || index == lastCycle_) {
            EXPECT_EQ(guitest::clipboardText(), number);
        }

        const struct {
            int row;
            int lines;
        } batches[] = {{1, 5}, {2, 10}, {3, 20}};
        for (const auto& batch : batches) {
            chooseItem(main_.CB2.handle(), batch.row);
            int lines = 0;
            track(meet([&] { click(main_.Enter.handle()); },
                       [&](HWND list) {
                           lines = static_cast<int>(SendMessageW(GetWindow(list, GW_CHILD), EM_GETLINECOUNT, 0, 0));
                       },
                       CloseBy::closeBox));
            EXPECT_EQ(lines, batch.lines);
        }

        track(meet([&] { click(main_.About.handle()); }, [](HWND) {}, CloseBy::closeBox));
    }

    // Every window the cycle opened is gone by its end. They are then forgotten, so that the
    // list holds no more memory after the first cycle than during it.
    void expectOpenedWindowsGone() {
        for (HWND window : opened_)
            EXPECT_FALSE(IsWindow(window)) << "a window opened during the soak still exists";
        windowsOpened_ += opened_.size();
        opened_.clear();
    }

    std::size_t windowsOpened() const { return windowsOpened_; }

private:
    // Notes a window that was opened, to see it gone at the end of the cycle.
    void track(HWND window) {
        if (window) opened_.push_back(window);
    }

    // Presses Check and expects a dialog with this text.
    void expectDialog(const std::wstring& text) {
        std::wstring shown;
        track(meet([&] { click(main_.Enter2.handle()); }, [&](HWND dialog) { shown = readDialog(dialog).text; },
                   CloseBy::clickOk));
        EXPECT_EQ(shown, text);
    }

    TMain& main_;
    int lastCycle_;
    std::vector<HWND> opened_;
    std::size_t windowsOpened_ = 0;
};

void printProgress(int cyclesDone) {
    const guitest::LiveAllocations live = guitest::liveAllocations();
    const guitest::ProcessResources resources = guitest::measureProcessResources();
    std::cout << "soak: " << cyclesDone << " cycles done; C++ heap blocks " << live.blocks << " (" << live.bytes
              << " bytes), private bytes " << resources.privateBytes << std::endl;
}

TEST(SoakTest, LongUseLeaksNoObjectsNoMemoryAndNoWindows) {
    const int cycles = soakCycles();
    AppSession session;
    Soak soak(session.main(), cycles - 1);
    soak.cycle(0);
    soak.expectOpenedWindowsGone();
    const int windowsAfterFirst = guitest::threadWindowCount();
    const guitest::ProcessResources first = guitest::measureProcessResources();
    // Counted once the first figures are held, and at the end before the last ones are.
    const guitest::LiveAllocations firstLive = guitest::liveAllocations();
    for (int index = 1; index < cycles && !::testing::Test::HasFailure(); ++index) {
        soak.cycle(index);
        soak.expectOpenedWindowsGone();
        if ((index + 1) % 250 == 0) printProgress(index + 1);
    }
    const guitest::LiveAllocations lastLive = guitest::liveAllocations();
    const guitest::ProcessResources last = guitest::measureProcessResources();

    std::cout << "soak: " << cycles << " cycles (" << first.how << ")\n"
              << "  GDI objects   after cycle 1: " << first.gdiObjects << "   at the end: " << last.gdiObjects << '\n'
              << "  USER objects  after cycle 1: " << first.userObjects << "   at the end: " << last.userObjects << '\n'
              << "  private bytes after cycle 1: " << first.privateBytes << "   at the end: " << last.privateBytes
              << '\n'
              << "  C++ heap blocks after cycle 1: " << firstLive.blocks << " (" << firstLive.bytes
              << " bytes)   at the end: " << lastLive.blocks << " (" << lastLive.bytes << " bytes)\n"
              << "  windows opened and closed: " << soak.windowsOpened() << '\n';
    EXPECT_LE(static_cast<long>(last.gdiObjects), static_cast<long>(first.gdiObjects) + kObjectMargin);
    EXPECT_LE(static_cast<long>(last.userObjects), static_cast<long>(first.userObjects) + kObjectMargin);
    EXPECT_LE(static_cast<long long>(last.privateBytes), static_cast<long long>(first.privateBytes) + kMemoryMargin);
    // The program's own memory has no margin: after the first cycle, every block it makes it frees.
    EXPECT_LE(lastLive.blocks, firstLive.blocks) << "C++ heap blocks leaked";
    EXPECT_LE(lastLive.bytes, firstLive.bytes) << "C++ heap bytes leaked";
    EXPECT_EQ(guitest::threadWindowCount(), windowsAfterFirst);
    EXPECT_EQ(Much, nullptr);
    EXPECT_EQ(AboutBox, nullptr);
}

}  // namespace
}  // namespace diradez
