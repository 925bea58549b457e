// A window built from its layout resource: caption, size, position, border, title-bar buttons,
// font, icon and controls, scaled for the monitor's DPI. A form is shown either for the whole
// run (the main window) or modally; its subclass binds event handlers to the controls.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/component.h"
#include "forms/control.h"
#include "forms/font_cache.h"
#include "forms/layout.h"
#include "forms/unique_handle.h"
#include "forms/window.h"

namespace forms {

class Application;

class Form : public Component, public Window {
public:
    // Builds the form, hidden, from the LAYOUT resource called layoutName in the application's
    // resources. Throws LayoutError or Win32Error, naming the window, when it cannot.
    Form(Application& app, std::wstring_view layoutName);
    ~Form() override;

    using Window::application;

    bool visible() const;

    // Shows the form where its layout puts it and activates it.
    void show();
    // Shows the form and disables every other window of the tool until the user closes it;
    // then hides it again.
    void showModal();

    // The control of the layout called name. Throws LayoutError when there is none of kind T.
    template <class T>
    T& control(std::string_view name) const {
        Control& found = controlNamed(name);
        if (auto* typed = dynamic_cast<T*>(&found)) return *typed;
        throw LayoutError("Layout " + layout_.name + ", line " + std::to_string(found.layout().line) + ": " +
                          std::string(name) + " is not the kind of control " + layout_.name + " needs");
    }

protected:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    Form(Application& app, FormLayout layout);

    void loadIcons();
    // Makes the controls, scaled for dpi.
    void build(UINT dpi);
    // Scales the controls for a new dpi, then the window.
    void arrange(UINT dpi, const RECT* suggested);
    // Sizes the window for dpi and puts it at suggested when the system gives a place, else
    // where the layout says.
    void place(UINT dpi, const RECT* suggested);
    Control& controlNamed(std::string_view name) const;
    WindowedControl* controlOf(HWND window) const;
    void paint();
    void rememberFocus();
    // Focuses the control that had the focus when the form was last active, at first the
    // first control in tab order.
    void restoreFocus();

    FormLayout layout_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<WindowedControl*> windowed_;       // by child window identifier
    std::vector<const GraphicControl*> graphics_;  // drawn on the form itself
    std::unique_ptr<FontCache> fonts_;
    UniqueIcon bigIcon_;
    UniqueIcon smallIcon_;
    HWND focus_ = nullptr;  // the control to focus when the form is activated again
    bool modal_ = false;
    bool closed_ = false;
};

}  // namespace forms
