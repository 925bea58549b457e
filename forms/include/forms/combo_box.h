// An editable drop-down combo box: OnChange runs for a choice from the list and for typing
// into its text alike.
#pragma once

#include "forms/control.h"

namespace forms {

class ComboBox : public WindowedControl {
public:
    ComboBox(const ControlLayout& layout, const Site& site);

    Event OnChange;

    // The selected list row, or -1 when none is (typing clears the selection).
    int itemIndex() const;

    void arrange(UINT dpi, HFONT font) override;
    void notify(WORD code) override;

private:
    // Sets the list's row height and how many rows it drops down.
    void fitList(UINT dpi);
};

}  // namespace forms
