#include "forms/window.h"

#include <exception>
#include <string>

#include "forms/application.h"
#include "forms/win32_error.h"

namespace forms {

const wchar_t* Window::registerClass(const wchar_t* className, HBRUSH background, std::string_view what) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    if (GetClassInfoExW(instance, className, &windowClass)) return className;
    windowClass.lpfnWndProc = &Window::procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = className;
    check(RegisterClassExW(&windowClass), "Cannot register the window class of " + std::string(what));
    return className;
}

void Window::destroy() {
    hwnd_.reset();
}

void Window::create(const wchar_t* className,
                    HBRUSH background,
                    DWORD exStyle,
                    DWORD style,
                    HWND owner,
                    std::string_view what) {
    check(CreateWindowExW(exStyle, registerClass(className, background, what), L"", style, 0, 0, 0, 0, owner, nullptr,
                          GetModuleHandleW(nullptr), this),
          "Cannot create " + std::string(what));
}

LRESULT Window::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(handle(), message, wParam, lParam);
}

LRESULT CALLBACK Window::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCCREATE) {
        self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->hwnd_.reset(window);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    if (!self) return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        self->hwnd_.release();
        return DefWindowProcW(window, message, wParam, lParam);
    }
    std::string failure;
    try {
        return self->handleMessage(message, wParam, lParam);
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "An event handler failed without saying why";
    }
    self->app_.showException(failure);
    return 0;
}

}  // namespace forms
