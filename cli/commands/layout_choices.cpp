/*
 * Turns a layout into a value offered by --kind, pairing the library's name for it with a fixed
 * description.
 */
#include "commands/layout_choices.h"

namespace diradez::cli {

Choice layoutChoice(Layout layout, bool isDefault) {
    std::string_view meaning;
    // There is no default branch: a value outside these three cases would give a choice with an
    // empty description.
    switch (layout) {
        case Layout::national:
            meaning = "the national identification number, 1 (male) or 2 (female) in position 2";
            break;
        case Layout::residentNew:
            meaning = "the resident certificate number in use since 2021, 8 (male) or 9 (female) in position 2";
            break;
        case Layout::residentOld:
            meaning = "the earlier resident certificate number, A or C (male), B or D (female) in position 2";
            break;
    }
    return {layoutName(layout), "", meaning, isDefault};
}

}  // namespace diradez::cli
