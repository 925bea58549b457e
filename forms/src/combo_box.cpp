#include "forms/combo_box.h"

#include <commctrl.h>

#include "forms/dpi.h"
#include "forms/win32_error.h"

namespace forms {

ComboBox::ComboBox(const ControlLayout& layout, const Site& site)
    : WindowedControl(layout, site, WC_COMBOBOXW, CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL, 0) {
    for (const std::wstring& item : layout.items) {
        const LRESULT added = SendMessageW(handle(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        if (added == CB_ERR || added == CB_ERRSPACE) throw Win32Error("Cannot fill the list of " + name(), 0);
    }
    check(SetWindowTextW(handle(), layout.text.c_str()), "Cannot set the text of " + name());
    fitList(site.dpi);
}

int ComboBox::itemIndex() const {
    return static_cast<int>(SendMessageW(handle(), CB_GETCURSEL, 0, 0));
}

void ComboBox::arrange(UINT dpi, HFONT font) {
    WindowedControl::arrange(dpi, font);
    fitList(dpi);
}

void ComboBox::fitList(UINT dpi) {
    const ControlLayout& layout = this->layout();
    if (layout.itemHeight > 0) {
        // A list that draws its own rows may keep them as tall as its font needs (Wine's does),
        // so a refusal leaves the rows as they are.
        SendMessageW(handle(), CB_SETITEMHEIGHT, 0, scaled(layout.itemHeight, dpi));
    }
    if (layout.dropDownRows > 0) {
        // Common controls 6 take the row count; the window's height sets the list's height
        // for older ones.
        SendMessageW(handle(), CB_SETMINVISIBLE, static_cast<WPARAM>(layout.dropDownRows), 0);
        const auto rowHeight = static_cast<int>(SendMessageW(handle(), CB_GETITEMHEIGHT, 0, 0));
        check(SetWindowPos(handle(), nullptr, 0, 0, scaled(layout.box.width, dpi),
                           scaled(layout.box.height, dpi) + layout.dropDownRows * rowHeight + 2,
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE),
              "Cannot size the list of " + name());
    }
}

void ComboBox::notify(WORD code) {
    if (code == CBN_SELCHANGE || code == CBN_EDITCHANGE) fire(OnChange, *this);
}

}  // namespace forms
