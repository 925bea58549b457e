#include "forms/dpi.h"

#include "forms/win32_error.h"

namespace forms {
namespace {

// A user32 function that only newer systems have, or nullptr. GetProcAddress returns every
// function as FARPROC; the cast to its real type goes through the generic function type
// void (*)(), which the check of function casts (-Wcast-function-type) accepts as any.
template <class Function>
Function optionalUser32(const char* name) {
    using AnyFunction = void (*)();
    HMODULE user32 = GetModuleHandleW(L"user32.dll");
    if (!user32) return nullptr;
    return reinterpret_cast<Function>(reinterpret_cast<AnyFunction>(GetProcAddress(user32, name)));
}

UINT screenDpi() {
    HDC screen = check(GetDC(nullptr), "Cannot read the screen's DPI");
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

}  // namespace

UINT dpiOfWindow(HWND window) {
    using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
    static const auto getDpiForWindow = optionalUser32<GetDpiForWindowFunction>("GetDpiForWindow");
    if (getDpiForWindow) {
        if (const UINT dpi = getDpiForWindow(window)) return dpi;
    }
    return screenDpi();
}

SIZE windowSizeForClient(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, UINT dpi) {
    using AdjustFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = optionalUser32<AdjustFunction>("AdjustWindowRectExForDpi");
    RECT rect{0, 0, clientWidth, clientHeight};
    const BOOL adjusted = adjustForDpi ? adjustForDpi(&rect, style, FALSE, exStyle, dpi)
                                       : AdjustWindowRectEx(&rect, style, FALSE, exStyle);
    check(adjusted, "Cannot work out a window's size from its client size");
    return {rect.right - rect.left, rect.bottom - rect.top};
}

}  // namespace forms
