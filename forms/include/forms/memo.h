// A multi-line text box, read-only when its layout says so, that takes appended lines.
#pragma once

#include <string_view>

#include "forms/control.h"

namespace forms {

class Memo : public WindowedControl {
public:
    Memo(const ControlLayout& layout, const Site& site);

    // Adds line as the memo's last line.
    void appendLine(std::wstring_view line);

    // A read-only memo keeps the window colour of an editable one rather than turning grey.
    HBRUSH background(HDC dc) override;

private:
    int lines_ = 0;
};

}  // namespace forms
