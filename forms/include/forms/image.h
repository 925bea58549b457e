// A bitmap from the resources, drawn by its parent into the control's box, stretched to fill
// it when the layout says so.
#pragma once

#include "forms/control.h"
#include "forms/unique_handle.h"

namespace forms {

class Image : public GraphicControl {
public:
    // Loads the bitmap; throws Win32Error naming the control when it cannot.
    Image(const ControlLayout& layout, const Site& site);

    void paint(HDC dc) const override;

private:
    UniqueBitmap bitmap_;
    SIZE size_{};
};

}  // namespace forms
