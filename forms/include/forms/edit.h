// A single-line edit box. OnChange runs whenever its text changes: for typing, and for text
// assigned from code at once, inside setText, and only when the new text differs.
#pragma once

#include <string>
#include <string_view>

#include "forms/control.h"

namespace forms {

class Edit : public WindowedControl {
public:
    Edit(const ControlLayout& layout, const Site& site);

    Event OnChange;

    void setText(std::wstring_view text);
    void selectAll();
    // Puts the selected text on the clipboard as Unicode text; an empty selection leaves the
    // clipboard untouched. Throws Win32Error when the clipboard cannot be opened or written.
    void copyToClipboard() const;

    void notify(WORD code) override;

private:
    bool assigning_ = false;
    std::wstring shown_;  // the text as OnChange last saw it
};

}  // namespace forms
