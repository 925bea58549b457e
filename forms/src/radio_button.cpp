#include "forms/radio_button.h"

#include <commctrl.h>

namespace forms {

RadioButton::RadioButton(const ControlLayout& layout, const Site& site)
    : WindowedControl(layout, site, WC_BUTTONW, BS_AUTORADIOBUTTON, 0) {
    SendMessageW(handle(), BM_SETCHECK, layout.checked ? BST_CHECKED : BST_UNCHECKED, 0);
    wasChecked_ = layout.checked;
    group_.push_back(this);
}

bool RadioButton::checked() const {
    return SendMessageW(handle(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void RadioButton::setGroup(std::vector<RadioButton*> group) {
    group_ = std::move(group);
}

void RadioButton::notify(WORD code) {
    if (code != BN_CLICKED) return;
    // The system reports a click even on the button already checked, and unchecks the others
    // without telling them, so the whole group is compared with what it was before.
    const bool becameChecked = checked() && !wasChecked_;
    for (RadioButton* button : group_)
        button->remember();
    if (becameChecked) fire(OnClick, *this);
}

void RadioButton::remember() {
    wasChecked_ = checked();
    const LONG_PTR style = GetWindowLongPtrW(handle(), GWL_STYLE);
    SetWindowLongPtrW(handle(), GWL_STYLE, wasChecked_ ? style | WS_TABSTOP : style & ~LONG_PTR{WS_TABSTOP});
}

}  // namespace forms
