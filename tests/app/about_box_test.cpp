#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <string>

#include <forms/label.h>

#include "app_session.h"

namespace diradez {
namespace {

// The About box as the user sees it while it is open.
struct AboutReading {
    HWND window = nullptr;
    std::wstring caption;
    bool mainEnabled = true;
    POINT offCentre{};  // the window's centre less the screen's
    SIZE client{};
    std::wstring productName, version, contact, credits;
    COLORREF skyBand = 0, greyBand = 0;  // inside the picture, near its top and bottom
    bool openAfterEnterAndEsc = false;
};

// The picture's two bands.
constexpr COLORREF kSkyBlue = RGB(0xbf, 0xe4, 0xfb);
constexpr COLORREF kLightGrey = RGB(0xd8, 0xd8, 0xd8);

bool closeTo(COLORREF colour, COLORREF expected) {
    return std::abs(GetRValue(colour) - GetRValue(expected)) <= 24 &&
           std::abs(GetGValue(colour) - GetGValue(expected)) <= 24 &&
           std::abs(GetBValue(colour) - GetBValue(expected)) <= 24;
}

// The colour at a point of the window's client area as painted on the screen, once it shows
// the expected colour or a second has passed: the box paints in its own thread's time.
COLORREF pixelAt(HWND window, int x, int y, COLORREF expected) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    POINT point{x, y};
    ClientToScreen(window, &point);
    COLORREF colour = CLR_INVALID;
    for (int attempt = 0; attempt < 20 && !closeTo(colour, expected); ++attempt) {
        if (attempt > 0) Sleep(50);
        HDC screen = GetDC(nullptr);
        colour = GetPixel(screen, point.x, point.y);
        ReleaseDC(nullptr, screen);
    }
    return colour;
}

// Presses About, reads the box, tries Enter and Esc on it, and closes it with the close box;
// before, moves it away from the centre when asked, to see the next one centred anew.
AboutReading openAbout(TMain& main, bool moveAway = false) {
    AboutReading reading;
    const auto read = [&](HWND window) {
        reading.window = window;
        reading.caption = textOf(window);
        reading.mainEnabled = IsWindowEnabled(main.handle());
        RECT rect{};
        GetWindowRect(window, &rect);
        reading.offCentre = {(rect.left + rect.right) / 2 - GetSystemMetrics(SM_CXSCREEN) / 2,
                             (rect.top + rect.bottom) / 2 - GetSystemMetrics(SM_CYSCREEN) / 2};
        GetClientRect(window, &rect);
        reading.client = {rect.right, rect.bottom};
        const TAboutBox& box = *AboutBox;
        reading.productName = box.control<forms::Label>("ProductName").text();
        reading.version = box.control<forms::Label>("Version").text();
        reading.contact = box.control<forms::Label>("Label3").text();
        reading.credits = box.control<forms::Label>("Label1").text();
        // The picture's box starts 8 pixels into the panel, which starts 8 into the window.
        reading.skyBand = pixelAt(window, 16 + 40, 16 + 4, kSkyBlue);
        reading.greyBand = pixelAt(window, 16 + 40, 16 + 38, kLightGrey);
        for (const UINT key : {VK_RETURN, VK_ESCAPE})
            guitest::postKey(window, key);
        Sleep(300);
        SendMessageW(window, WM_NULL, 0, 0);
        reading.openAfterEnterAndEsc = IsWindowVisible(window);
        if (moveAway) SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    };
    meet([&] { click(main.About.handle()); }, read, CloseBy::closeBox, "About box");
    return reading;
}

using AboutBoxTest = AppTest;

TEST_F(AboutBoxTest, OpensModallyCentredWithItsTextsAndPicture) {
    const AboutReading about = openAbout(main);
    EXPECT_EQ(about.caption, L"About The Diradez 1.52");
    EXPECT_FALSE(about.mainEnabled) << "the About box is modal";
    EXPECT_LE(std::abs(about.offCentre.x), 1);
    EXPECT_LE(std::abs(about.offCentre.y), 1);
    EXPECT_EQ(about.client.cx, 274);
    EXPECT_EQ(about.client.cy, 107);
    EXPECT_EQ(about.productName, L"Diradez 简体版");
    EXPECT_EQ(about.version, L"版本:1.52 98/11/17");
    EXPECT_EQ(about.contact, L"e-mail :diradez@duvazevad.example");
    EXPECT_EQ(about.credits, L"Duvazevad ( http://duvazevad.example/ )");
    EXPECT_TRUE(closeTo(about.skyBand, kSkyBlue)) << std::hex << about.skyBand;
    EXPECT_TRUE(closeTo(about.greyBand, kLightGrey)) << std::hex << about.greyBand;
    EXPECT_TRUE(about.openAfterEnterAndEsc) << "Enter and Esc do not close the About box";
}

TEST_F(AboutBoxTest, EachPressOpensAFreshBoxCentredAgainAndTheMainWindowCarriesOn) {
    const AboutReading first = openAbout(main, true);
    EXPECT_FALSE(IsWindow(first.window)) << "the box is destroyed once closed";
    EXPECT_EQ(AboutBox, nullptr);

    const AboutReading second = openAbout(main);
    EXPECT_NE(second.window, first.window);
    EXPECT_LE(std::abs(second.offCentre.x), 1);
    EXPECT_LE(std::abs(second.offCentre.y), 1);

    EXPECT_TRUE(IsWindowEnabled(main.handle()));
    chooseItem(main.CityCB.handle(), 0);
    click(main.Enter.handle());
    EXPECT_EQ(main.No.text().size(), 10u) << "Generate still works";
}

}  // namespace
}  // namespace diradez
