// The base of everything a layout places on a form. A windowed control is a child window of
// its own that hears about itself through the notifications its parent passes on; a graphic
// control has no window and is drawn by its parent.
#pragma once

#include <windows.h>

#include <string>

#include "forms/component.h"
#include "forms/layout.h"

namespace forms {

class Application;
class Window;

// Where and how a control is created.
struct Site {
    HWND parent = nullptr;
    int id = 0;                  // the child window identifier, unique on the form
    DWORD style = 0;             // WS_CHILD, WS_VISIBLE, WS_TABSTOP and WS_GROUP as the form decides
    Application* app = nullptr;  // whose resources the control takes and who shows its errors
    UINT dpi = 96;               // the control starts scaled for this DPI
    HFONT font = nullptr;        // and with this font
};

class Control : public Component {
public:
    const ControlLayout& layout() const { return layout_; }

    // Puts the control at its layout box scaled for dpi and gives it font, when the DPI
    // changes after the control was made.
    virtual void arrange(UINT dpi, HFONT font) = 0;

protected:
    explicit Control(const ControlLayout& layout) : Component(layout.name), layout_(layout) {}

private:
    ControlLayout layout_;
};

class WindowedControl : public Control {
public:
    HWND handle() const { return hwnd_; }

    bool enabled() const;
    void setEnabled(bool enabled);
    std::wstring text() const;

    void arrange(UINT dpi, HFONT font) override;

    // A WM_COMMAND notification code this control sent to its parent.
    virtual void notify(WORD code);

    // The brush behind the control when it asks its parent for colours; nullptr leaves the
    // choice to the system.
    virtual HBRUSH background(HDC dc);

protected:
    // Creates the child window in its place, with its font; throws Win32Error naming the
    // control. A control that is a window of our own passes itself as its window's binding.
    WindowedControl(const ControlLayout& layout,
                    const Site& site,
                    const wchar_t* className,
                    DWORD style,
                    DWORD exStyle,
                    Window* binding = nullptr);

private:
    HWND hwnd_ = nullptr;
};

class GraphicControl : public Control {
public:
    void arrange(UINT dpi, HFONT font) override;

    // Draws the control onto its parent's device context.
    virtual void paint(HDC dc) const = 0;

protected:
    GraphicControl(const ControlLayout& layout, const Site& site);

    const RECT& rect() const { return rect_; }
    HFONT font() const { return font_; }

private:
    RECT rect_{};
    HFONT font_ = nullptr;
};

// The system colour or fixed colour a layout names.
COLORREF colorRef(Color color);

}  // namespace forms
