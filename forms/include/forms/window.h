// The bond between a window of one of our own window classes and the C++ object behind it,
// and the one place where an exception thrown while handling a message is stopped: it goes to
// the application's error display and never unwinds through Windows.
#pragma once

#include <windows.h>

#include <string_view>

#include "forms/unique_handle.h"

namespace forms {

class Application;

class Window {
public:
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND handle() const { return hwnd_.get(); }

protected:
    explicit Window(Application& app) : app_(app) {}
    // Destroys the window if it still exists.
    virtual ~Window() = default;

    Application& application() const { return app_; }

    // Registers className, once, as a class whose windows are bound to the Window passed as
    // their creation parameter; returns className. what names the windows in the message of
    // the Win32Error thrown on failure.
    static const wchar_t* registerClass(const wchar_t* className, HBRUSH background, std::string_view what);

    // Creates a window of className (registered on first use, with this background brush),
    // bound to this object, hidden and empty; the caller places it. what names the window in
    // the message of the Win32Error thrown on failure.
    void create(const wchar_t* className,
                HBRUSH background,
                DWORD exStyle,
                DWORD style,
                HWND owner,
                std::string_view what);

    void destroy();

    // Handles one message. The default passes it to DefWindowProcW.
    virtual LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    Application& app_;
    UniqueWindow hwnd_;
};

}  // namespace forms
