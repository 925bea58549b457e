// Pixel values at 96 DPI scaled for the DPI of the monitor a window is on. Calls that newer
// Windows versions added are looked up at run time, so the program still starts on older ones.
#pragma once

#include <windows.h>

namespace forms {

inline constexpr UINT kDesignDpi = 96;

// WM_DPICHANGED: newer systems send it when a window moves to a monitor of another DPI, and
// older ones never do. The headers declare it only for a newer target than ours.
inline constexpr UINT kDpiChangedMessage = 0x02E0;

// The DPI the window is drawn at, or the screen's when the system cannot say per window.
UINT dpiOfWindow(HWND window);

inline int scaled(int pixelsAt96, UINT dpi) {
    return MulDiv(pixelsAt96, static_cast<int>(dpi), static_cast<int>(kDesignDpi));
}

// The window size that gives this client size, for these styles at this DPI.
SIZE windowSizeForClient(int clientWidth, int clientHeight, DWORD style, DWORD exStyle, UINT dpi);

}  // namespace forms
