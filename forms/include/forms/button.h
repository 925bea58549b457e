// A push button: OnClick runs when the user clicks it or presses it from the keyboard.
#pragma once

#include "forms/control.h"

namespace forms {

class Button : public WindowedControl {
public:
    Button(const ControlLayout& layout, const Site& site);

    Event OnClick;

    void notify(WORD code) override;
};

}  // namespace forms
