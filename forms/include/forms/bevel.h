// A lowered frame drawn by its parent, for setting off part of a window.
#pragma once

#include "forms/control.h"

namespace forms {

class Bevel : public GraphicControl {
public:
    explicit Bevel(const ControlLayout& layout) : GraphicControl(layout) {}

    void paint(HDC dc) const override;
};

}  // namespace forms
