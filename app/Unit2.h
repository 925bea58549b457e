// The batch list window, TMuch: the numbers of one batch, one per line, made while the window
// is created.
#pragma once

#include <diradez/generate.h>
#include <forms/application.h>
#include <forms/form.h>
#include <forms/memo.h>

namespace diradez {

class TMuch : public forms::Form {
public:
    // state: the main window's choices; its batch size says how many numbers to list. Made,
    // it is the window Much points at until it is destroyed or a newer one is made.
    TMuch(forms::Application& app, const GeneratorState& state);
    ~TMuch() override;

    forms::Memo& Memo1;

    void FormCreate(forms::Component& sender);

private:
    GeneratorState state_;
};

extern TMuch* Much;

}  // namespace diradez
