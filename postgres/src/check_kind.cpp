#include "check_kind.h"

#include <array>
#include <string>

#include "boundary.h"

namespace diradez::postgres {

std::optional<LayoutSet> parseCheckKind(std::string_view kind) {
    if (kind == "desktop") return std::nullopt;
    for (const Layout layout : {Layout::national, Layout::residentNew, Layout::residentOld}) {
        if (kind == layoutName(layout)) return layoutBit(layout);
    }
    if (kind == "resident") return layoutBit(Layout::residentNew) | layoutBit(Layout::residentOld);
    if (kind == "any") return kAllLayouts;
    throw ParameterError("kind: '" + std::string(kind) +
                         "' is not one of desktop, national, resident-new, resident-old, resident, any");
}

const LayoutChecker& layoutChecker(LayoutSet layouts) {
    static const std::array<LayoutChecker, kAllLayouts + 1> checkers = [] {
        std::array<LayoutChecker, kAllLayouts + 1> made;
        for (LayoutSet set = 0; set <= kAllLayouts; ++set)
            made[set] = LayoutChecker(set);
        return made;
    }();
    return checkers[layouts & kAllLayouts];
}

}  // namespace diradez::postgres
