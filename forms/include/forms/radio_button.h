// A radio button in a group of radio buttons: OnClick runs when it becomes the checked one,
// never for a click on the one already checked.
#pragma once

#include <vector>

#include "forms/control.h"

namespace forms {

class RadioButton : public WindowedControl {
public:
    RadioButton(const ControlLayout& layout, const Site& site);

    Event OnClick;

    bool checked() const;

    // The buttons that check and uncheck each other, this one among them; set by the form
    // once all are made.
    void setGroup(std::vector<RadioButton*> group);

    void notify(WORD code) override;

private:
    // Notes whether this button is checked; the checked one of a group is its tab stop, so
    // Tab leads into the group at the current choice.
    void remember();

    std::vector<RadioButton*> group_;
    bool wasChecked_ = false;
};

}  // namespace forms
