#include "forms/control.h"

#include "forms/dpi.h"
#include "forms/win32_error.h"

namespace forms {

WindowedControl::WindowedControl(const ControlLayout& layout,
                                 const Site& site,
                                 const wchar_t* className,
                                 DWORD style,
                                 DWORD exStyle,
                                 Window* binding)
    : Control(layout) {
    const Box& box = layout.box;
    hwnd_ = check(CreateWindowExW(
                      exStyle, className, layout.text.c_str(), site.style | style, scaled(box.left, site.dpi),
                      scaled(box.top, site.dpi), scaled(box.width, site.dpi), scaled(box.height, site.dpi), site.parent,
                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(site.id)), GetModuleHandleW(nullptr), binding),
                  "Cannot create the control " + layout.name);
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(site.font), FALSE);
}

bool WindowedControl::enabled() const {
    return IsWindowEnabled(hwnd_) != FALSE;
}

void WindowedControl::setEnabled(bool enabled) {
    EnableWindow(hwnd_, enabled ? TRUE : FALSE);
}

std::wstring WindowedControl::text() const {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size()))));
    return text;
}

void WindowedControl::arrange(UINT dpi, HFONT font) {
    const Box& box = layout().box;
    check(SetWindowPos(hwnd_, nullptr, scaled(box.left, dpi), scaled(box.top, dpi), scaled(box.width, dpi),
                       scaled(box.height, dpi), SWP_NOZORDER | SWP_NOACTIVATE),
          "Cannot place the control " + name());
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void WindowedControl::notify(WORD) {}

HBRUSH WindowedControl::background(HDC) {
    return nullptr;
}

GraphicControl::GraphicControl(const ControlLayout& layout, const Site& site) : Control(layout) {
    GraphicControl::arrange(site.dpi, site.font);
}

void GraphicControl::arrange(UINT dpi, HFONT font) {
    const Box& box = layout().box;
    rect_ = {scaled(box.left, dpi), scaled(box.top, dpi), scaled(box.left + box.width, dpi),
             scaled(box.top + box.height, dpi)};
    font_ = font;
}

COLORREF colorRef(Color color) {
    switch (color) {
        case Color::black:
            return RGB(0, 0, 0);
        case Color::blue:
            return RGB(0, 0, 255);
        case Color::window:
            return GetSysColor(COLOR_WINDOW);
        case Color::windowText:
            return GetSysColor(COLOR_WINDOWTEXT);
        case Color::buttonFace:
            return GetSysColor(COLOR_BTNFACE);
    }
    return GetSysColor(COLOR_WINDOWTEXT);
}

}  // namespace forms
