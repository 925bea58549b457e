#include "forms/image.h"

#include <algorithm>

#include "forms/text.h"
#include "forms/win32_error.h"

namespace forms {

Image::Image(const ControlLayout& layout, const Site& site) : GraphicControl(layout, site) {
    bitmap_ = static_cast<HBITMAP>(
        check(LoadImageW(site.resources, layout.bitmap.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION),
              "Cannot load the bitmap " + narrow(layout.bitmap) + " of " + layout.name));
    BITMAP info{};
    GetObjectW(bitmap_, sizeof info, &info);
    size_ = {info.bmWidth, info.bmHeight};
}

Image::~Image() {
    DeleteObject(bitmap_);
}

void Image::paint(HDC dc) const {
    HDC source = CreateCompatibleDC(dc);
    if (!source) return;
    const HGDIOBJ old = SelectObject(source, bitmap_);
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
    DeleteDC(source);
}

}  // namespace forms
