#include "forms/panel.h"

#include "forms/unique_handle.h"
#include "forms/win32_error.h"
#include "forms/window.h"

namespace forms {
namespace {

constexpr wchar_t kClassName[] = L"FormsPanel";

UINT edgeOf(BevelCut outer, BevelCut inner) {
    UINT edge = 0;
    if (outer == BevelCut::raised) edge |= BDR_RAISEDOUTER;
    if (outer == BevelCut::lowered) edge |= BDR_SUNKENOUTER;
    if (inner == BevelCut::raised) edge |= BDR_RAISEDINNER;
    if (inner == BevelCut::lowered) edge |= BDR_SUNKENINNER;
    return edge;
}

}  // namespace

Panel::Panel(const ControlLayout& layout, const Site& site)
    : WindowedControl(
          layout,
          site,
          [] {
              registerWindowClass(kClassName, &Panel::procedure, nullptr, "panels");
              return kClassName;
          }(),
          WS_CLIPCHILDREN,
          WS_EX_CONTROLPARENT) {
    SetWindowLongPtrW(handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

void Panel::addGraphic(const GraphicControl& control) {
    graphics_.push_back(&control);
}

void Panel::paint(HDC dc) const {
    RECT client{};
    GetClientRect(handle(), &client);
    const UniqueBrush brush(CreateSolidBrush(colorRef(layout().color.value_or(Color::buttonFace))));
    FillRect(dc, &client, brush.get());
    if (const UINT edge = edgeOf(layout().bevelOuter, layout().bevelInner)) DrawEdge(dc, &client, edge, BF_RECT);
    for (const GraphicControl* control : graphics_)
        control->paint(dc);
}

// Only draws and passes notifications on: nothing here throws.
LRESULT CALLBACK Panel::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept {
    const auto* self = reinterpret_cast<const Panel*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            if (self) {
                PAINTSTRUCT paint{};
                HDC dc = BeginPaint(window, &paint);
                self->paint(dc);
                EndPaint(window, &paint);
                return 0;
            }
            break;
        case WM_COMMAND:
            // Controls on a panel report to the form that handles them.
            return SendMessageW(GetAncestor(window, GA_ROOT), message, wParam, lParam);
        default:
            break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace forms
