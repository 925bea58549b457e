#include "forms/button.h"

#include <commctrl.h>

namespace forms {

Button::Button(const ControlLayout& layout, const Site& site)
    : WindowedControl(layout, site, WC_BUTTONW, BS_PUSHBUTTON, 0) {}

void Button::notify(WORD code) {
    if (code == BN_CLICKED) fire(OnClick, *this);
}

}  // namespace forms
