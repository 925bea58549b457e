// The arrow keys' groups, worked out from parsed layouts without making a window.
#include "forms/keyboard_groups.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "forms/layout_parser.h"

namespace forms {
namespace {

// The controls of a layout given as lines "name kind [parent]", each with some box.
std::vector<ControlLayout> controlsOf(const std::vector<std::string>& lines) {
    std::string text =
        "form Groups\ncaption \"x\"\nclient 10 10\nposition 0 0\nborder single\nfont \"MS Sans Serif\" -11\n";
    for (const std::string& line : lines) {
        std::istringstream words(line);
        std::string name, kind, parent;
        words >> name >> kind >> parent;
        text += "control " + name + " " + kind + "\nbox 1 1 1 1\n";
        if (!parent.empty()) text += "parent " + parent + "\n";
    }
    return parseLayout(text, "GROUPS").controls;
}

TEST(KeyboardGroups, RadioButtonsInARowOnOneParentShareAGroupAndEveryOtherControlStartsOne) {
    struct {
        const char* situation;
        std::vector<std::string> controls;
        std::vector<std::size_t> groups;
    } cases[] = {
        {"each windowed control alone", {"A edit", "B button", "C memo", "D combo-box"}, {0, 1, 2, 3}},
        {"radio buttons in a row",
         {"A edit", "B radio-button", "C radio-button", "D radio-button", "E button"},
         {0, 1, 1, 1, 4}},
        {"a label between radio buttons leaves them one group",
         {"A radio-button", "B label", "C radio-button"},
         {0, 1, 0}},
        {"a button parts two rows",
         {"A radio-button", "B radio-button", "C button", "D radio-button", "E radio-button"},
         {0, 0, 2, 3, 3}},
        {"the main window's sex buttons",
         {"CityCB combo-box", "No edit", "Enter button", "About button", "Boy radio-button", "Girl radio-button",
          "CB2 combo-box", "Enter2 button", "Button1 button", "Label1 label"},
         {0, 1, 2, 3, 4, 4, 6, 7, 8, 9}},
        {"a panel parts the form's row and its own radio buttons are a group of their own",
         {"A radio-button", "B radio-button", "P panel", "X radio-button P", "Y radio-button P"},
         {0, 0, 2, 3, 3}},
        {"a panel's row goes on past a control of the form",
         {"P panel", "X radio-button P", "A radio-button", "Y radio-button P"},
         {0, 1, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.situation);
        EXPECT_EQ(keyboardGroups(controlsOf(c.controls)), c.groups);
    }
}

}  // namespace
}  // namespace forms
