#include "forms/layout_parser.h"

#include <gtest/gtest.h>

#include <windows.h>

#include "forms/layout_resource.h"
#include "forms/win32_error.h"

namespace forms {
namespace {

constexpr const char* kHeader =
    "form Sample\n"
    "caption \"标题 \\\"quoted\\\" \\\\\"\n"
    "client 194 86\n"
    "position 282 115\n"
    "border single\n"
    "title-buttons system-menu minimize\n"
    "font \"MS Sans Serif\" -11\n";

TEST(LayoutParser, ReadsTheWindowAndEveryControlSetting) {
    const std::string text = std::string(kHeader) +
                             "icon MAINICON   # the program's icon\n"
                             "\n"
                             "control CityCB combo-box\n"
                             "    box 8 8 81 20\n"
                             "    text \"   户籍地\"\n"
                             "    font \"宋体\" -12\n"
                             "    tab-stop\n"
                             "    item-height 12\n"
                             "    drop-down-rows 8\n"
                             "    item \"台北市(A)\"\n"
                             "    item \"# not a comment\"\n"
                             "control Holder panel\n"
                             "    box 1 2 3 4\n"
                             "    color window\n"
                             "    bevel-inner raised\n"
                             "    bevel-outer lowered\n"
                             "control Link label\n"
                             "    box 8 56 3 12\n"
                             "    parent Holder\n"
                             "    font \"宋体\" -12 underline\n"
                             "    text-color blue\n";
    const FormLayout layout = parseLayout(text, "SAMPLE");

    EXPECT_EQ(layout.name, "Sample");
    EXPECT_EQ(layout.caption, L"标题 \"quoted\" \\");
    EXPECT_EQ(layout.clientWidth, 194);
    EXPECT_EQ(layout.clientHeight, 86);
    EXPECT_FALSE(layout.centred);
    EXPECT_EQ(layout.left, 282);
    EXPECT_EQ(layout.top, 115);
    EXPECT_EQ(layout.border, Border::single);
    EXPECT_TRUE(layout.systemMenu);
    EXPECT_TRUE(layout.minimizeButton);
    EXPECT_EQ(layout.font, (Font{L"MS Sans Serif", -11, false}));
    EXPECT_EQ(layout.icon, L"MAINICON");
    ASSERT_EQ(layout.controls.size(), 3u);

    const ControlLayout& city = layout.controls[0];
    EXPECT_EQ(city.name, "CityCB");
    EXPECT_EQ(city.kind, ControlKind::comboBox);
    EXPECT_EQ(city.line, 10);
    EXPECT_EQ(city.box, (Box{8, 8, 81, 20}));
    EXPECT_EQ(city.text, L"   户籍地");
    EXPECT_EQ(city.font, (Font{L"宋体", -12, false}));
    EXPECT_TRUE(city.tabStop);
    EXPECT_EQ(city.itemHeight, 12);
    EXPECT_EQ(city.dropDownRows, 8);
    EXPECT_EQ(city.items, (std::vector<std::wstring>{L"台北市(A)", L"# not a comment"}));

    const ControlLayout& holder = layout.controls[1];
    EXPECT_EQ(holder.color, Color::window);
    EXPECT_EQ(holder.bevelInner, BevelCut::raised);
    EXPECT_EQ(holder.bevelOuter, BevelCut::lowered);

    const ControlLayout& link = layout.controls[2];
    EXPECT_EQ(link.parent, "Holder");
    EXPECT_EQ(link.font, (Font{L"宋体", -12, true}));
    EXPECT_EQ(link.textColor, Color::blue);
    EXPECT_FALSE(link.tabStop);
}

TEST(LayoutParser, ScreenCentredDialog) {
    const FormLayout layout = parseLayout(
        "form About\ncaption \"About\"\nclient 274 107\nposition screen-center\nborder dialog\n"
        "title-buttons system-menu\nfont \"MS Sans Serif\" -11\n",
        "ABOUT");
    EXPECT_TRUE(layout.centred);
    EXPECT_EQ(layout.border, Border::dialog);
    EXPECT_TRUE(layout.systemMenu);
    EXPECT_FALSE(layout.minimizeButton);
    EXPECT_TRUE(layout.icon.empty());
    EXPECT_TRUE(layout.controls.empty());
}

TEST(LayoutParser, MalformedTextNamesTheLayoutAndTheLine) {
    struct {
        std::string text;
        std::string message;
    } cases[] = {
        {"", "Layout BAD, line 1: the layout has no form line"},
        {"caption \"x\"\n", "Layout BAD, line 1: the layout must start with its form line, not caption"},
        {"control A button\n", "Layout BAD, line 1: the layout must start with its form line, not control"},
        {std::string(kHeader) + "form Again\n", "Layout BAD, line 8: the layout has a second form line"},
        {"form Sample\ncaption \"x\"\n", "Layout BAD, line 1: the form needs client"},
        {std::string(kHeader) + "colour red\n", "Layout BAD, line 8: the form takes no setting colour"},
        {std::string(kHeader) + "caption \"again\"\n", "Layout BAD, line 8: caption is given twice"},
        {std::string(kHeader) + "icon \"MAIN ICON\"\n",
         "Layout BAD, line 8: icon takes a plain word, not \"MAIN ICON\""},
        {std::string(kHeader) + "control A slider\n", "Layout BAD, line 8: 'slider' is not a value control takes"},
        {std::string(kHeader) + "control A button\ntext \"x\"\n", "Layout BAD, line 8: control A needs box"},
        {std::string(kHeader) + "control A button\nbox 1 2 3\n", "Layout BAD, line 9: box needs more values"},
        {std::string(kHeader) + "control A button\nbox 1 2 3 4 5\n",
         "Layout BAD, line 9: box has more values than it takes: '5'"},
        {std::string(kHeader) + "control A button\nbox 1 2 three 4\n",
         "Layout BAD, line 9: box takes whole numbers, not 'three'"},
        {std::string(kHeader) + "control A button\nbox 1 2 0 4\n", "Layout BAD, line 9: box takes numbers above zero"},
        {std::string(kHeader) + "control A button\nbox 1 2 3 4\nitem \"x\"\n",
         "Layout BAD, line 10: control A takes no setting item"},
        {std::string(kHeader) + "control A button\nbox 1 2 3 4\ncontrol A edit\nbox 1 2 3 4\n",
         "Layout BAD, line 10: a second control is named A"},
        {std::string(kHeader) + "control A button\nbox 1 2 3 4\nparent B\n",
         "Layout BAD, line 8: the parent B of A is no panel named above it"},
        {std::string(kHeader) + "control B button\nbox 1 2 3 4\ncontrol A label\nbox 1 2 3 4\nparent B\n",
         "Layout BAD, line 10: B is no panel, so it holds nothing"},
        {std::string(kHeader) + "control A label\nbox 1 2 3 4\ntext \"open\n",
         "Layout BAD, line 10: a quoted value has no closing quote"},
        {std::string(kHeader) + "control A label\nbox 1 2 3 4\ntext \"a\\nb\"\n",
         "Layout BAD, line 10: a backslash in quotes must come before \" or \\"},
        {std::string(kHeader) + "control A label\nbox 1 2 3 4\ntext-color pink\n",
         "Layout BAD, line 10: 'pink' is not a value text-color takes"},
        {std::string(kHeader) + "\"text\" 1\n", "Layout BAD, line 8: a line must start with a keyword, not \"text\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            parseLayout(c.text, "BAD");
            ADD_FAILURE() << "no error";
        } catch (const LayoutError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST(LayoutResource, LoadsTheLayoutCompiledIntoTheExecutable) {
    const FormLayout layout = loadLayout(GetModuleHandleW(nullptr), L"TEST");
    EXPECT_EQ(layout.name, "Test");
    EXPECT_EQ(layout.caption, L"测试 Test");
}

TEST(LayoutResource, MissingLayoutNamesTheWindow) {
    try {
        loadLayout(GetModuleHandleW(nullptr), L"NOSUCH");
        FAIL() << "no error";
    } catch (const Win32Error& error) {
        EXPECT_EQ(std::string(error.what()).rfind("Cannot load the layout of window NOSUCH: ", 0), 0u) << error.what();
        EXPECT_EQ(error.code(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    }
}

}  // namespace
}  // namespace forms
