#include "Unit2.h"

#include <forms/text.h>

namespace diradez {

TMuch* Much = nullptr;

TMuch::TMuch(forms::Application& app, const GeneratorState& state)
    : Form(app, L"MUCH"), Memo1(control<forms::Memo>("Memo1")), state_(state) {
    FormCreate(*this);
    Much = this;
}

TMuch::~TMuch() {
    if (Much == this) Much = nullptr;
}

void TMuch::FormCreate(forms::Component&) {
    for (const std::string& number : makeBatch(state_, state_.batchSize))
        Memo1.appendLine(forms::widen(number));
}

}  // namespace diradez
