// Makes one window modal to the whole tool for as long as the scope lives.
#pragma once

#include <windows.h>

#include <vector>

namespace forms {

class ModalScope {
public:
    // Disables every other visible, enabled top-level window of this thread.
    explicit ModalScope(HWND modal);
    // Enables them again, hides the modal window and activates the window that was active
    // before, in that order, so the system never activates a window of another program.
    ~ModalScope();

    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    HWND modal_;
    HWND previous_;
    std::vector<HWND> disabled_;
};

}  // namespace forms
