// The main window, TMain: the user picks a region, a sex and a quantity, generates numbers,
// checks the number box, copies it and opens the About box. It owns the generator state.
#pragma once

#include <diradez/generate.h>
#include <forms/application.h>
#include <forms/button.h>
#include <forms/combo_box.h>
#include <forms/edit.h>
#include <forms/form.h>
#include <forms/label.h>
#include <forms/radio_button.h>

namespace diradez {

class TMain : public forms::Form {
public:
    // Made, it is the window Main points at until it is destroyed or a newer one is made.
    explicit TMain(forms::Application& app);
    ~TMain() override;

    forms::ComboBox& CityCB;
    forms::Edit& No;
    forms::Button& Enter;
    forms::Button& About;
    forms::RadioButton& Boy;
    forms::RadioButton& Girl;
    forms::ComboBox& CB2;
    forms::Button& Enter2;
    forms::Button& Button1;
    forms::Label& Label1;

    void FormCreate(forms::Component& sender);
    void CityCBChange(forms::Component& sender);
    void CB2Change(forms::Component& sender);
    void NoChange(forms::Component& sender);
    void BoyClick(forms::Component& sender);
    void GirlClick(forms::Component& sender);
    void EnterClick(forms::Component& sender);
    void Enter2Click(forms::Component& sender);
    void Button1Click(forms::Component& sender);
    void AboutClick(forms::Component& sender);

    // What the user has chosen; the batch list window makes its numbers from it.
    const GeneratorState& state() const { return state_; }

private:
    GeneratorState state_;
};

extern TMain* Main;

}  // namespace diradez
