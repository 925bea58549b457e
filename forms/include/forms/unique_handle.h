// Owning handles: each kind of handle the window layer makes is released one way, by the
// handle type that owns it, once and exactly once.
#pragma once

#include <windows.h>

#include <utility>

namespace forms {

// Owns one Handle, released by close when the owner goes or is given another; Handle{} is
// "none". Moves, never copies.
template <class Handle, auto close>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : handle_(handle) {}
    ~UniqueHandle() { reset(); }

    UniqueHandle(UniqueHandle&& other) noexcept : handle_(other.release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        reset(other.release());
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;

    Handle get() const { return handle_; }
    explicit operator bool() const { return handle_ != Handle{}; }

    // Releases the handle owned, if any, and owns handle instead. The handle stays owned while
    // it is released, so a window still knows itself in its last messages.
    void reset(Handle handle = Handle{}) {
        if (handle_ != Handle{}) close(handle_);
        handle_ = handle;
    }
    // Gives the handle up without releasing it: someone else owns it now.
    Handle release() { return std::exchange(handle_, Handle{}); }

private:
    Handle handle_{};
};

namespace closers {
inline void gdiObject(HGDIOBJ object) {
    DeleteObject(object);
}
inline void memoryDc(HDC dc) {
    DeleteDC(dc);
}
inline void icon(HICON icon) {
    DestroyIcon(icon);
}
inline void window(HWND window) {
    DestroyWindow(window);
}
inline void globalMemory(HGLOBAL memory) {
    GlobalFree(memory);
}
inline void clipboard(BOOL) {
    CloseClipboard();
}
}  // namespace closers

using UniqueFont = UniqueHandle<HFONT, &closers::gdiObject>;
using UniqueBitmap = UniqueHandle<HBITMAP, &closers::gdiObject>;
using UniqueBrush = UniqueHandle<HBRUSH, &closers::gdiObject>;
using UniqueMemoryDc = UniqueHandle<HDC, &closers::memoryDc>;
using UniqueIcon = UniqueHandle<HICON, &closers::icon>;
using UniqueWindow = UniqueHandle<HWND, &closers::window>;
using UniqueGlobalMemory = UniqueHandle<HGLOBAL, &closers::globalMemory>;
// The clipboard, opened: holds OpenClipboard's TRUE and closes the clipboard.
using OpenedClipboard = UniqueHandle<BOOL, &closers::clipboard>;

}  // namespace forms
