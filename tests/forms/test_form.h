// The window of the window layer's tests, built from the TEST layout: one control of every
// kind, reached by name.
#pragma once

#include <windows.h>

#include <forms/application.h>
#include <forms/bevel.h>
#include <forms/button.h>
#include <forms/combo_box.h>
#include <forms/edit.h>
#include <forms/form.h>
#include <forms/image.h>
#include <forms/label.h>
#include <forms/memo.h>
#include <forms/panel.h>
#include <forms/radio_button.h>

namespace guitest {

class TestForm : public forms::Form {
public:
    explicit TestForm(forms::Application& app) : Form(app, L"TEST") {}

    forms::Edit& Name = control<forms::Edit>("Name");
    forms::ComboBox& Choice = control<forms::ComboBox>("Choice");
    forms::ComboBox& Short = control<forms::ComboBox>("Short");
    forms::RadioButton& Left = control<forms::RadioButton>("Left");
    forms::RadioButton& Right = control<forms::RadioButton>("Right");
    forms::Button& Go = control<forms::Button>("Go");
    forms::Memo& Lines = control<forms::Memo>("Lines");
    forms::Label& Caption = control<forms::Label>("Caption");
    forms::Panel& Frame = control<forms::Panel>("Frame");
};

// The application of one test, with its resources in this executable.
inline HINSTANCE testResources() {
    return GetModuleHandleW(nullptr);
}

}  // namespace guitest
