// What a window's layout resource says: the window itself and every control on it, in pixels at
// 96 DPI. The layout parser fills it; forms and controls are built from it.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace forms {

// A layout that cannot be used; the message names the window and the line.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Left, top, width and height in pixels at 96 DPI.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const Box&, const Box&) = default;
};

struct Font {
    std::wstring face;
    int height = 0;  // negative: character height in pixels at 96 DPI, as LOGFONT has it
    bool underline = false;

    friend bool operator==(const Font&, const Font&) = default;
};

// Named colours a layout may ask for.
enum class Color { black, blue, window, windowText, buttonFace };

enum class BevelCut { none, raised, lowered };

enum class ControlKind { button, radioButton, comboBox, edit, memo, label, panel, image, bevel };

struct ControlLayout {
    std::string name;
    ControlKind kind = ControlKind::label;
    int line = 0;        // where the control starts in the layout text, for messages
    std::string parent;  // a panel's name, or empty for the window itself
    Box box;
    std::wstring text;
    std::optional<Font> font;  // none: the window's font
    bool tabStop = false;
    bool checked = false;                  // radio button
    std::vector<std::wstring> items;       // combo box
    int itemHeight = 0;                    // combo box list rows; 0: as tall as the font needs
    int dropDownRows = 0;                  // combo box rows visible at once; 0: the system's choice
    int maxLength = 0;                     // edit; 0: no limit
    bool readOnly = false;                 // memo
    std::optional<Color> textColor;        // label
    std::optional<Color> color;            // panel background
    BevelCut bevelInner = BevelCut::none;  // panel
    BevelCut bevelOuter = BevelCut::none;  // panel
    std::wstring bitmap;                   // image: bitmap resource name
    bool stretch = false;                  // image: stretched to the box
};

enum class Border { single, dialog };

struct FormLayout {
    std::string name;
    std::wstring caption;
    int clientWidth = 0;
    int clientHeight = 0;
    bool centred = false;  // on the screen; otherwise at left, top
    int left = 0;
    int top = 0;
    Border border = Border::single;
    bool systemMenu = false;
    bool minimizeButton = false;
    Font font;
    std::wstring icon;                    // icon resource name; empty: none
    std::vector<ControlLayout> controls;  // in creation order, which is also the tab order
};

}  // namespace forms
