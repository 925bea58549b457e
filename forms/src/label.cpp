#include "forms/label.h"

namespace forms {

void Label::paint(HDC dc) const {
    const ControlLayout& layout = this->layout();
    RECT box = rect();
    const int oldMode = SetBkMode(dc, TRANSPARENT);
    const COLORREF oldColor = SetTextColor(dc, colorRef(layout.textColor.value_or(Color::windowText)));
    const HGDIOBJ oldFont = SelectObject(dc, font());
    DrawTextW(dc, layout.text.c_str(), static_cast<int>(layout.text.size()), &box,
              DT_LEFT | DT_TOP | DT_NOPREFIX | DT_EXPANDTABS | DT_NOCLIP);
    SelectObject(dc, oldFont);
    SetTextColor(dc, oldColor);
    SetBkMode(dc, oldMode);
}

}  // namespace forms
