// A panel: a window of its own colour framed by an outer and an inner bevel, holding the
// controls whose layouts name it as their parent. It draws its graphic controls, and passes
// what its windowed controls report, and their requests for colours, on to the form.
#pragma once

#include <vector>

#include "forms/control.h"
#include "forms/window.h"

namespace forms {

// A window of our own as much as a form is, so it is bound to its object the same way. Its
// Window part comes first: it must exist when the window is made.
class Panel : private Window, public WindowedControl {
public:
    Panel(const ControlLayout& layout, const Site& site);

    using WindowedControl::handle;

    // A graphic control on this panel, drawn in the order added.
    void addGraphic(const GraphicControl& control);

private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void paint(HDC dc) const;

    std::vector<const GraphicControl*> graphics_;
};

}  // namespace forms
