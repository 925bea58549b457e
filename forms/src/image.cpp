#include "forms/image.h"

#include <algorithm>

#include "forms/application.h"
#include "forms/text.h"
#include "forms/win32_error.h"

namespace forms {

Image::Image(const ControlLayout& layout, const Site& site) : GraphicControl(layout, site) {
    bitmap_.reset(static_cast<HBITMAP>(
        check(LoadImageW(site.app->resources(), layout.bitmap.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION),
              "Cannot load the bitmap " + narrow(layout.bitmap) + " of " + layout.name)));
    BITMAP info{};
    GetObjectW(bitmap_.get(), sizeof info, &info);
    size_ = {info.bmWidth, info.bmHeight};
}

void Image::paint(HDC dc) const {
    const UniqueMemoryDc memory(CreateCompatibleDC(dc));
    if (!memory) return;
    HDC source = memory.get();
    const HGDIOBJ old = SelectObject(source, bitmap_.get());
    const RECT& box = rect();
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    if (layout().stretch) {
        const int oldMode = SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, box.left, box.top, width, height, source, 0, 0, size_.cx, size_.cy, SRCCOPY);
        SetStretchBltMode(dc, oldMode);
    } else {
        BitBlt(dc, box.left, box.top, std::min<int>(width, size_.cx), std::min<int>(height, size_.cy), source, 0, 0,
               SRCCOPY);
    }
    SelectObject(source, old);
}

}  // namespace forms
