#include "forms/panel.h"

#include "forms/unique_handle.h"
#include "forms/win32_error.h"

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
    : Window(*site.app),
      WindowedControl(layout,
                      site,
                      registerClass(kClassName, nullptr, "panels"),
                      WS_CLIPCHILDREN,
                      WS_EX_CONTROLPARENT,
                      this) {}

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

LRESULT Panel::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT: {
            PAINTSTRUCT painting{};
            HDC dc = BeginPaint(handle(), &painting);
            paint(dc);
            EndPaint(handle(), &painting);
            return 0;
        }
        case WM_COMMAND:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
            // The controls on a panel are the form's: it hears what they report and colours them.
            return SendMessageW(GetAncestor(handle(), GA_ROOT), message, wParam, lParam);
        default:
            return Window::handleMessage(message, wParam, lParam);
    }
}

}  // namespace forms
