#include "forms/keyboard_groups.h"

#include "forms/control_kind.h"

namespace forms {

std::vector<std::size_t> keyboardGroups(const std::vector<ControlLayout>& controls) {
    std::vector<std::size_t> groups(controls.size());
    for (std::size_t index = 0; index < controls.size(); ++index) {
        groups[index] = index;
        const ControlLayout& control = controls[index];
        if (control.kind != ControlKind::radioButton) continue;
        for (std::size_t before = index; before-- > 0;) {
            const ControlLayout& other = controls[before];
            if (other.parent != control.parent || !controlKind(other.kind).windowed) continue;
            if (other.kind == ControlKind::radioButton) groups[index] = groups[before];
            break;
        }
    }
    return groups;
}

}  // namespace forms
