// A panel: a window of its own colour framed by an outer and an inner bevel, holding the
// controls whose layouts name it as their parent. It draws its graphic controls.
#pragma once

#include <vector>

#include "forms/control.h"

namespace forms {

class Panel : public WindowedControl {
public:
    Panel(const ControlLayout& layout, const Site& site);

    // A graphic control on this panel, drawn in the order added.
    void addGraphic(const GraphicControl& control);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    void paint(HDC dc) const;

    std::vector<const GraphicControl*> graphics_;
};

}  // namespace forms
