#include "forms/modal_scope.h"

namespace forms {
namespace {

struct Collection {
    HWND modal;
    std::vector<HWND>* windows;
};

BOOL CALLBACK collectEnabled(HWND window, LPARAM collection) noexcept {
    const auto* into = reinterpret_cast<const Collection*>(collection);
    if (window != into->modal && IsWindowVisible(window) && IsWindowEnabled(window)) {
        into->windows->push_back(window);
    }
    return TRUE;
}

}  // namespace

ModalScope::ModalScope(HWND modal) : modal_(modal), previous_(GetActiveWindow()) {
    const Collection collection{modal, &disabled_};
    EnumThreadWindows(GetCurrentThreadId(), &collectEnabled, reinterpret_cast<LPARAM>(&collection));
    for (HWND window : disabled_)
        EnableWindow(window, FALSE);
}

ModalScope::~ModalScope() {
    for (HWND window : disabled_) {
        if (IsWindow(window)) EnableWindow(window, TRUE);
    }
    if (IsWindow(modal_)) ShowWindow(modal_, SW_HIDE);
    if (previous_ && IsWindow(previous_)) SetActiveWindow(previous_);
}

}  // namespace forms
