#include "Unit1.h"

#include <array>

#include <diradez/check.h>
#include <diradez/region.h>
#include <forms/text.h>

#include "Unit2.h"
#include "Unit3.h"

namespace diradez {

TMain* Main = nullptr;

namespace {

// Batch size by the row of the quantity list: "1" makes a single number.
constexpr std::array<std::int32_t, 4> kBatchSizes{0, 5, 10, 20};

// A correct number is told plainly, a wrong one as an error.
forms::MessageKind messageKindOf(Verdict verdict) {
    return verdict == Verdict::correct ? forms::MessageKind::plain : forms::MessageKind::error;
}

}  // namespace

TMain::TMain(forms::Application& app)
    : Form(app, L"MAIN"),
      CityCB(control<forms::ComboBox>("CityCB")),
      No(control<forms::Edit>("No")),
      Enter(control<forms::Button>("Enter")),
      About(control<forms::Button>("About")),
      Boy(control<forms::RadioButton>("Boy")),
      Girl(control<forms::RadioButton>("Girl")),
      CB2(control<forms::ComboBox>("CB2")),
      Enter2(control<forms::Button>("Enter2")),
      Button1(control<forms::Button>("Button1")),
      Label1(control<forms::Label>("Label1")) {
    CityCB.OnChange = [this](forms::Component& sender) { CityCBChange(sender); };
    CB2.OnChange = [this](forms::Component& sender) { CB2Change(sender); };
    No.OnChange = [this](forms::Component& sender) { NoChange(sender); };
    Boy.OnClick = [this](forms::Component& sender) { BoyClick(sender); };
    Girl.OnClick = [this](forms::Component& sender) { GirlClick(sender); };
    Enter.OnClick = [this](forms::Component& sender) { EnterClick(sender); };
    Enter2.OnClick = [this](forms::Component& sender) { Enter2Click(sender); };
    Button1.OnClick = [this](forms::Component& sender) { Button1Click(sender); };
    About.OnClick = [this](forms::Component& sender) { AboutClick(sender); };
    FormCreate(*this);
    Main = this;
}

TMain::~TMain() {
    if (Main == this) Main = nullptr;
}

void TMain::FormCreate(forms::Component&) {
    Enter.setEnabled(false);
    Enter2.setEnabled(false);
    Button1.setEnabled(false);
    state_.sex = Boy.checked() ? 1 : 2;
}

// Generate is enabled only once a region row has been stored: before that it would make a
// number without a region letter, which the check rejects. Typed text selects no row, so it
// keeps the region stored before.
void TMain::CityCBChange(forms::Component&) {
    if (const std::optional<Region> region = regionAt(CityCB.itemIndex())) {
        state_.letter = region->letter;
        state_.code = region->code;
        Enter.setEnabled(true);
    }
}

// Only the row chosen from the list counts; text typed into the box is never read.
void TMain::CB2Change(forms::Component&) {
    const int row = CB2.itemIndex();
    if (row < 0 || row >= static_cast<int>(kBatchSizes.size())) return;
    state_.batchSize = kBatchSizes[static_cast<std::size_t>(row)];
    if (state_.batchSize == 0) No.setText(L"");
    Enter2.setEnabled(state_.batchSize == 0);
    Button1.setEnabled(state_.batchSize == 0);
}

void TMain::NoChange(forms::Component&) {
    const bool hasText = !No.text().empty();
    Enter2.setEnabled(hasText);
    Button1.setEnabled(hasText);
}

void TMain::BoyClick(forms::Component&) {
    state_.sex = 1;
}

void TMain::GirlClick(forms::Component&) {
    state_.sex = 2;
}

void TMain::EnterClick(forms::Component&) {
    if (state_.batchSize == 0) {
        No.setText(forms::widen(makeSingleNumber(state_)));
        return;
    }
    No.setText(L"請看另一邊");
    Enter2.setEnabled(false);
    Button1.setEnabled(false);
    application().showModalAndDestroy(application().createForm<TMuch>(state_));
}

// A text whose rest is no integer throws ConversionError, which the error display shows.
void TMain::Enter2Click(forms::Component&) {
    const Verdict verdict = checkNumber(forms::narrow(No.text()));
    application().showMessage(forms::widen(verdictMessage(verdict)), messageKindOf(verdict));
}

void TMain::Button1Click(forms::Component&) {
    No.selectAll();
    No.copyToClipboard();
}

void TMain::AboutClick(forms::Component&) {
    application().showModalAndDestroy(application().createForm<TAboutBox>());
}

}  // namespace diradez
