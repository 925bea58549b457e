// A line of text drawn by its parent in its own font and colour, with no window of its own.
#pragma once

#include <string>

#include "forms/control.h"

namespace forms {

class Label : public GraphicControl {
public:
    Label(const ControlLayout& layout, const Site& site) : GraphicControl(layout, site) {}

    const std::wstring& text() const { return layout().text; }

    void paint(HDC dc) const override;
};

}  // namespace forms
