// A lowered frame drawn by its parent, for setting off part of a window.
#pragma once

#include "forms/control.h"

namespace forms {

class Bevel : public GraphicControl {
public:
    Bevel(const ControlLayout& layout, const Site& site) : GraphicControl(layout, site) {}

    void paint(HDC dc) const override;
};

}  // namespace forms
