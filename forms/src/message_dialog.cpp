#include "forms/message_dialog.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "forms/application.h"
#include "forms/dpi.h"
#include "forms/modal_scope.h"
#include "forms/unique_handle.h"
#include "forms/win32_error.h"
#include "forms/window.h"

namespace forms {
namespace {

// Spacing at 96 DPI.
constexpr int kMargin = 12;
constexpr int kIconGap = 12;
constexpr int kButtonGap = 14;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;

class MessageDialog : public Window {
public:
    MessageDialog(Application& app, std::wstring_view text, MessageKind kind) : Window(app) {
        create(L"FormsMessageDialog", reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1),
               WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
               app.handle(), "the message dialog");
        const std::wstring caption = kind == MessageKind::error ? L"Error" : app.title();
        check(SetWindowTextW(handle(), caption.c_str()), "Cannot set the caption of the message dialog");
        const UINT dpi = dpiOfWindow(handle());
        makeFont();
        const std::wstring message(text);
        const SIZE textSize = measure(message, dpi);

        int textLeft = scaled(kMargin, dpi);
        const int top = scaled(kMargin, dpi);
        int contentHeight = textSize.cy;
        if (kind != MessageKind::plain) {
            const int iconSize = GetSystemMetrics(SM_CXICON);
            HWND picture = child(L"STATIC", L"", SS_ICON, textLeft, top, iconSize, iconSize, 0);
            SendMessageW(picture, STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_ERROR)), 0);
            textLeft += iconSize + scaled(kIconGap, dpi);
            contentHeight = std::max<int>(contentHeight, iconSize);
        }
        child(L"STATIC", message.c_str(), SS_LEFT | SS_NOPREFIX, textLeft, top, textSize.cx, textSize.cy, 0);

        const int buttonWidth = scaled(kButtonWidth, dpi);
        const int clientWidth =
            std::max<int>(textLeft + textSize.cx + scaled(kMargin, dpi), buttonWidth + 2 * scaled(kMargin, dpi));
        const int buttonTop = top + contentHeight + scaled(kButtonGap, dpi);
        button_ = child(L"BUTTON", L"OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, (clientWidth - buttonWidth) / 2,
                        buttonTop, buttonWidth, scaled(kButtonHeight, dpi), IDOK);
        const int clientHeight = buttonTop + scaled(kButtonHeight, dpi) + scaled(kMargin, dpi);

        const auto style = static_cast<DWORD>(GetWindowLongPtrW(handle(), GWL_STYLE));
        const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(handle(), GWL_EXSTYLE));
        const SIZE size = windowSizeForClient(clientWidth, clientHeight, style, exStyle, dpi);
        check(SetWindowPos(handle(), nullptr, (GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2,
                           (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2, size.cx, size.cy,
                           SWP_NOZORDER | SWP_NOACTIVATE),
              "Cannot place the message dialog");
    }

    // The window goes before the font its children show.
    ~MessageDialog() override { destroy(); }

    void run() {
        const ModalScope modal(handle());
        ShowWindow(handle(), SW_SHOW);
        SetForegroundWindow(handle());
        SetFocus(button_);
        application().runModalLoop(closed_);
    }

private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case DM_GETDEFID:
                return MAKELRESULT(IDOK, DC_HASDEFID);
            case WM_COMMAND:
                if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) closed_ = true;
                return 0;
            case WM_CLOSE:
                closed_ = true;
                return 0;
            default:
                return Window::handleMessage(message, wParam, lParam);
        }
    }

    void makeFont() {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        check(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0),
              "Cannot read the system's message font");
        font_.reset(check(CreateFontIndirectW(&metrics.lfMessageFont), "Cannot create the system's message font"));
    }

    // The size the text takes when wrapped within half the screen width.
    SIZE measure(const std::wstring& text, UINT dpi) const {
        HDC dc = check(GetDC(handle()), "Cannot measure the message text");
        const HGDIOBJ old = SelectObject(dc, font_.get());
        RECT bounds{0, 0, GetSystemMetrics(SM_CXSCREEN) / 2, 0};
        DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &bounds,
                  DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
        SelectObject(dc, old);
        ReleaseDC(handle(), dc);
        return {std::max<LONG>(bounds.right, scaled(1, dpi)), bounds.bottom};
    }

    HWND child(const wchar_t* className,
               const wchar_t* text,
               DWORD style,
               int left,
               int top,
               int width,
               int height,
               int id) {
        HWND window = check(
            CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, left, top, width, height, handle(),
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr),
            "Cannot create the message dialog");
        SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
        return window;
    }

    UniqueFont font_;
    HWND button_ = nullptr;
    bool closed_ = false;
};

}  // namespace

void showMessageDialog(Application& app, std::wstring_view text, MessageKind kind) {
    MessageDialog dialog(app, text, kind);
    dialog.run();
}

}  // namespace forms
