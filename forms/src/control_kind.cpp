#include "forms/control_kind.h"

#include <array>
#include <stdexcept>

#include "forms/bevel.h"
#include "forms/button.h"
#include "forms/combo_box.h"
#include "forms/edit.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/memo.h"
#include "forms/panel.h"
#include "forms/radio_button.h"

namespace forms {
namespace {

template <class T>
std::unique_ptr<Control> make(const ControlLayout& layout, const Site& site) {
    return std::make_unique<T>(layout, site);
}

constexpr std::array<ControlKindRow, 9> kKinds{{
    {ControlKind::button, "button", true, "box parent text font tab-stop", &make<Button>},
    {ControlKind::radioButton, "radio-button", true, "box parent text font tab-stop checked", &make<RadioButton>},
    {ControlKind::comboBox, "combo-box", true, "box parent text font tab-stop item item-height drop-down-rows",
     &make<ComboBox>},
    {ControlKind::edit, "edit", true, "box parent text font tab-stop max-length", &make<Edit>},
    {ControlKind::memo, "memo", true, "box parent font tab-stop read-only", &make<Memo>},
    {ControlKind::label, "label", false, "box parent text font text-color", &make<Label>},
    {ControlKind::panel, "panel", true, "box parent color bevel-inner bevel-outer", &make<Panel>},
    {ControlKind::image, "image", false, "box parent bitmap stretch", &make<Image>},
    {ControlKind::bevel, "bevel", false, "box parent", &make<Bevel>},
}};

}  // namespace

bool ControlKindRow::takes(std::string_view setting) const {
    std::string_view rest = settings;
    for (;;) {
        const std::size_t blank = rest.find(' ');
        if (rest.substr(0, blank) == setting) return true;
        if (blank == std::string_view::npos) return false;
        rest.remove_prefix(blank + 1);
    }
}

const ControlKindRow& controlKind(ControlKind kind) {
    for (const ControlKindRow& row : kKinds) {
        if (row.kind == kind) return row;
    }
    throw std::logic_error("A control kind has no row in the table of kinds");
}

const ControlKindRow* controlKindNamed(std::string_view name) {
    for (const ControlKindRow& row : kKinds) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

}  // namespace forms
