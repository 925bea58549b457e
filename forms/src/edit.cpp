#include "forms/edit.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <utility>

#include "forms/clipboard.h"
#include "forms/win32_error.h"

namespace forms {

Edit::Edit(const ControlLayout& layout, const Site& site)
    : WindowedControl(layout, site, WC_EDITW, ES_AUTOHSCROLL, WS_EX_CLIENTEDGE), shown_(layout.text) {
    if (layout.maxLength > 0) SendMessageW(handle(), EM_SETLIMITTEXT, static_cast<WPARAM>(layout.maxLength), 0);
}

void Edit::setText(std::wstring_view text) {
    if (text == this->text()) return;
    // The edit box reports assigned text as a change of its own; that report is left out so
    // OnChange runs exactly once, here.
    const std::wstring copy(text);
    assigning_ = true;
    const BOOL set = SetWindowTextW(handle(), copy.c_str());
    assigning_ = false;
    check(set, "Cannot set the text of " + name());
    shown_ = copy;
    fire(OnChange, *this);
}

void Edit::selectAll() {
    SendMessageW(handle(), EM_SETSEL, 0, -1);
}

void Edit::copyToClipboard() const {
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    const std::wstring all = text();
    start = std::min<DWORD>(start, static_cast<DWORD>(all.size()));
    end = std::min<DWORD>(std::max(start, end), static_cast<DWORD>(all.size()));
    // As an edit box's own copy does, an empty selection leaves whatever another program put
    // on the clipboard in place.
    if (start == end) return;
    copyTextToClipboard(handle(), std::wstring_view(all).substr(start, end - start));
}

// Some edit boxes report a change also for a key they refuse at the length limit, so only a
// text that differs from the last one counts.
void Edit::notify(WORD code) {
    if (code != EN_CHANGE || assigning_) return;
    std::wstring now = text();
    if (now == shown_) return;
    shown_ = std::move(now);
    fire(OnChange, *this);
}

}  // namespace forms
