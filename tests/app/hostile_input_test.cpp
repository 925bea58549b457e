// Whatever the user puts into the boxes of the main window: every printable ASCII character,
// control characters, Chinese and other non-ASCII text, surrogate pairs (whole and alone) and
// text far past the number box's ten characters. Check always answers with a verdict or the
// conversion failure box and leaves the number box's text alone; the region and quantity boxes
// change no stored choice when typed into.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <diradez/check.h>
#include <diradez/integer_conversion.h>
#include <forms/application.h>
#include <forms/text.h>

#include "app_session.h"

namespace diradez {
namespace {

struct Hostile {
    std::string name;
    std::wstring text;
};

std::string hex(wchar_t c) {
    char buffer[8] = {};
    std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(c));
    return buffer;
}

std::vector<Hostile> hostileTexts() {
    std::vector<Hostile> texts;
    std::wstring allPrintable = L"A";
    for (wchar_t c = 0x20; c <= 0x7E; ++c) {
        texts.push_back({"printable " + hex(c), std::wstring(L"A1") + c + L"3456789"});
        allPrintable += c;
    }
    texts.push_back({"every printable character", allPrintable});
    for (wchar_t c = 0x00; c <= 0x1F; ++c)
        texts.push_back({"control " + hex(c), std::wstring(L"A12") + c + L"45"});
    texts.push_back({"control U+007F", L"A12\u007F45"});
    const Hostile others[] = {
        {"Chinese", L"台北市123456789"},
        {"Chinese after the letter", L"A身份證字號"},
        {"full-width digits", L"A１２３４５６７８９"},
        {"full-width letter", L"Ａ123456789"},
        {"Arabic-Indic digits", L"A\x0661\x0662\x0663"},
        {"Latin-1 letters", L"é123456789"},
        {"sharp s and micro", L"ß12µ"},
        {"dotted capital I", L"\u0130123456789"},
        {"no-break space", L"A\u00A0123"},
        {"right-to-left mark", L"A\u200F123456789"},
        {"byte order mark", L"\uFEFFA123456789"},
        {"replacement character", L"A\xFFFD"},
        {"surrogate pair as the letter",
         L"\xD83D\xDE00"
         L"123456789"},
        {"surrogate pair in the rest",
         L"A12\xD840\xDC0B"
         L"45"},
        {"lone high surrogate as the letter",
         L"\xD800"
         L"123456789"},
        {"lone low surrogate in the rest", L"A12\xDFFF"},
        {"lone high surrogate at the end", L"A12345678\xDBFF"},
        {"digits far past the limit", L"A" + std::wstring(500, L'1')},
        {"letters far past the limit", std::wstring(3000, L'x')},
        {"blanks far past the limit", L"A" + std::wstring(200, L' ') + L"1"},
    };
    texts.insert(texts.end(), std::begin(others), std::end(others));
    return texts;
}

// The dialog text Check must show for text in the number box.
std::wstring expectedAnswer(const std::wstring& text) {
    try {
        return forms::widen(verdictMessage(checkNumber(forms::narrow(text))));
    } catch (const ConversionError& error) {
        return forms::errorDisplayText(error.what());
    }
}

struct Route {
    const char* name;
    std::function<void(TMain&, const std::wstring&)> put;
    bool limited;  // whether the box's ten-character limit applies
};

const Route kRoutes[] = {
    {"typed", [](TMain& main, const std::wstring& text) { type(main.No.handle(), text); }, true},
    {"pasted",
     [](TMain& main, const std::wstring& text) {
         ASSERT_TRUE(guitest::putOnClipboard(text));
         SendMessageW(main.No.handle(), WM_PASTE, 0, 0);
     },
     true},
    {"set", [](TMain& main, const std::wstring& text) { main.No.setText(text); }, false},
};

// What a press of Check tells the main window. Sent directly rather than as mouse messages to the
// button: under Wine, a click right after a paste was now and then not reported as a click.
void pressCheck(TMain& main) {
    HWND check = main.Enter2.handle();
    SendMessageW(main.handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(check), BN_CLICKED),
                 reinterpret_cast<LPARAM>(check));
}

using HostileInputTest = AppTest;

TEST_F(HostileInputTest, CheckAnswersEveryNumberBoxTextAndKeepsIt) {
    for (const Route& route : kRoutes) {
        for (const Hostile& hostile : hostileTexts()) {
            SCOPED_TRACE(std::string(route.name) + ": " + hostile.name);
            chooseItem(main.CB2.handle(), 0);  // empties the box, with Check enabled
            route.put(main, hostile.text);
            const std::wstring box = main.No.text();
            if (route.limited) {
                EXPECT_LE(box.size(), 10u);
            } else {
                EXPECT_EQ(box, hostile.text.substr(0, hostile.text.find(L'\0')));
            }
            if (!main.Enter2.enabled()) {
                EXPECT_EQ(box, L"") << "Check is disabled only for an empty box";
                continue;
            }
            std::wstring answer;
            {
                ModalHelper helper([&](HWND dialog) {
                    answer = readDialog(dialog).text;
                    closeWindow(dialog, CloseBy::clickOk);
                });
                pressCheck(main);
                ASSERT_TRUE(helper.met()) << "Check showed nothing";
            }
            EXPECT_EQ(answer, expectedAnswer(box));
            EXPECT_EQ(main.No.text(), box) << "the number box keeps its text";
            EXPECT_TRUE(main.Enter2.enabled());
        }
    }
}

TEST(HostileRegionAndQuantity, TypedTextChoosesNoRegion) {
    AppSession session;
    for (const Hostile& hostile : hostileTexts()) {
        SCOPED_TRACE(hostile.name);
        SetWindowTextW(session.main().CityCB.handle(), L"");
        type(session.main().CityCB.handle(), hostile.text);
        EXPECT_FALSE(session.main().Enter.enabled()) << "typing chose a region";
        EXPECT_EQ(session.main().state().letter, '\0');
    }
}

TEST_F(HostileInputTest, TypedTextChangesNoStoredChoice) {
    for (const Hostile& hostile : hostileTexts()) {
        SCOPED_TRACE(hostile.name);
        chooseItem(main.CityCB.handle(), 3);
        chooseItem(main.CB2.handle(), 3);
        type(main.CityCB.handle(), hostile.text);
        type(main.CB2.handle(), hostile.text);
        EXPECT_TRUE(main.Enter.enabled());
        EXPECT_FALSE(main.Enter2.enabled());
        EXPECT_FALSE(main.Button1.enabled());
        EXPECT_EQ(main.state().letter, 'D');
        EXPECT_EQ(main.state().batchSize, 20);

        chooseItem(main.CB2.handle(), 0);
        type(main.CB2.handle(), hostile.text);
        EXPECT_EQ(main.state().batchSize, 0);
        ModalHelper helper([](HWND window) { closeWindow(window, CloseBy::closeBox); });
        click(main.Enter.handle());
        EXPECT_FALSE(helper.met()) << "typed quantity made a batch";
        EXPECT_EQ(main.No.text().substr(0, 1), L"D") << "the region chosen before still counts";
    }
}

}  // namespace
}  // namespace diradez
