#include "forms/form.h"

#include <stdexcept>
#include <string>

#include "forms/application.h"
#include "forms/button.h"
#include "forms/control_kind.h"
#include "forms/dpi.h"
#include "forms/keyboard_groups.h"
#include "forms/layout_resource.h"
#include "forms/modal_scope.h"
#include "forms/panel.h"
#include "forms/radio_button.h"
#include "forms/text.h"
#include "forms/win32_error.h"

namespace forms {
namespace {

constexpr int kFirstControlId = 100;  // clear of IDOK and IDCANCEL, which keyboard navigation sends

DWORD styleOf(const FormLayout& layout) {
    DWORD style = WS_CAPTION | WS_CLIPCHILDREN;
    if (layout.systemMenu) style |= WS_SYSMENU;
    if (layout.minimizeButton) style |= WS_MINIMIZEBOX;
    return style;
}

DWORD exStyleOf(const FormLayout& layout) {
    return WS_EX_CONTROLPARENT | (layout.border == Border::dialog ? WS_EX_DLGMODALFRAME : 0);
}

}  // namespace

Form::Form(Application& app, std::wstring_view layoutName) : Form(app, loadLayout(app.resources(), layoutName)) {}

Form::Form(Application& app, FormLayout layout) : Component(layout.name), Window(app), layout_(std::move(layout)) {
    create(L"FormsForm", reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1), exStyleOf(layout_), styleOf(layout_),
           app.handle(), "the window " + layout_.name);
    check(SetWindowTextW(handle(), layout_.caption.c_str()), "Cannot set the caption of " + layout_.name);
    loadIcons();
    const UINT dpi = dpiOfWindow(handle());
    fonts_ = std::make_unique<FontCache>(dpi);
    build(dpi);
    place(dpi, nullptr);
}

Form::~Form() {
    destroy();
}

bool Form::visible() const {
    return IsWindowVisible(handle()) != FALSE;
}

void Form::show() {
    ShowWindow(handle(), SW_SHOWNORMAL);
    SetForegroundWindow(handle());
}

void Form::showModal() {
    if (visible()) throw std::logic_error("Cannot show the window " + layout_.name + " modally: it is showing already");
    const ModalScope scope(handle());
    struct Reset {
        bool& modal;
        ~Reset() { modal = false; }
    } reset{modal_};
    modal_ = true;
    closed_ = false;
    show();
    application().runModalLoop(closed_);
}

void Form::loadIcons() {
    if (layout_.icon.empty()) {
        // A window without an icon of its own shows the application's, which is the main
        // window's; a dialog border shows none.
        if (layout_.border == Border::dialog) return;
        for (const WPARAM size : {ICON_BIG, ICON_SMALL}) {
            const LRESULT icon = SendMessageW(application().handle(), WM_GETICON, size, 0);
            if (icon) SendMessageW(handle(), WM_SETICON, size, icon);
        }
        return;
    }
    const std::string failure = "Cannot load the icon " + narrow(layout_.icon) + " of " + layout_.name;
    const auto load = [&](int width, int height) {
        return static_cast<HICON>(
            check(LoadImageW(application().resources(), layout_.icon.c_str(), IMAGE_ICON, width, height, 0), failure));
    };
    bigIcon_.reset(load(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)));
    smallIcon_.reset(load(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)));
    SendMessageW(handle(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(bigIcon_.get()));
    SendMessageW(handle(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon_.get()));
}

void Form::build(UINT dpi) {
    const HFONT formFont = fonts_->get(layout_.font);
    const std::vector<ControlLayout>& layouts = layout_.controls;
    const std::vector<std::size_t> groups = keyboardGroups(layouts);
    std::vector<std::vector<RadioButton*>> radioGroups(layouts.size());  // by the group's first control
    for (std::size_t index = 0; index < layouts.size(); ++index) {
        const ControlLayout& layout = layouts[index];
        const ControlKindRow& kind = controlKind(layout.kind);
        Panel* panel = layout.parent.empty() ? nullptr : &control<Panel>(layout.parent);
        Site site{panel ? panel->handle() : handle(),
                  kFirstControlId + static_cast<int>(windowed_.size()),
                  WS_CHILD | WS_VISIBLE,
                  &application(),
                  dpi,
                  layout.font ? fonts_->get(*layout.font) : formFont};
        if (kind.windowed) {
            if (layout.tabStop) site.style |= WS_TABSTOP;
            if (groups[index] == index) site.style |= WS_GROUP;
        }
        std::unique_ptr<Control> made = kind.make(layout, site);
        if (kind.windowed) {
            windowed_.push_back(static_cast<WindowedControl*>(made.get()));
        } else {
            const auto& graphic = static_cast<const GraphicControl&>(*made);
            if (panel)
                panel->addGraphic(graphic);
            else
                graphics_.push_back(&graphic);
        }
        if (layout.kind == ControlKind::radioButton)
            radioGroups[groups[index]].push_back(static_cast<RadioButton*>(made.get()));
        controls_.push_back(std::move(made));
    }
    for (const std::vector<RadioButton*>& group : radioGroups) {
        for (RadioButton* radio : group)
            radio->setGroup(group);
    }
}

void Form::arrange(UINT dpi, const RECT* suggested) {
    auto fonts = std::make_unique<FontCache>(dpi);
    const HFONT formFont = fonts->get(layout_.font);
    for (const auto& control : controls_) {
        const auto& font = control->layout().font;
        control->arrange(dpi, font ? fonts->get(*font) : formFont);
    }
    fonts_ = std::move(fonts);  // the old fonts go only now that no control uses them
    place(dpi, suggested);
}

void Form::place(UINT dpi, const RECT* suggested) {
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(handle(), GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(handle(), GWL_EXSTYLE));
    const SIZE size =
        windowSizeForClient(scaled(layout_.clientWidth, dpi), scaled(layout_.clientHeight, dpi), style, exStyle, dpi);
    POINT place{scaled(layout_.left, dpi), scaled(layout_.top, dpi)};
    if (suggested) {
        place = {suggested->left, suggested->top};
    } else if (layout_.centred) {
        place = {(GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2, (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2};
    }
    const std::string failure = "Cannot place the window " + layout_.name;
    check(SetWindowPos(handle(), nullptr, place.x, place.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE), failure);
    // Where the system draws the frame at another DPI than it reports (Wine does), the client
    // area comes out other than asked; the difference goes onto the window.
    RECT client{};
    GetClientRect(handle(), &client);
    const int wider = scaled(layout_.clientWidth, dpi) - client.right;
    const int taller = scaled(layout_.clientHeight, dpi) - client.bottom;
    if (wider != 0 || taller != 0) {
        check(SetWindowPos(handle(), nullptr, 0, 0, size.cx + wider, size.cy + taller,
                           SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE),
              failure);
    }
    InvalidateRect(handle(), nullptr, TRUE);
}

Control& Form::controlNamed(std::string_view name) const {
    for (const auto& control : controls_) {
        if (control->name() == name) return *control;
    }
    throw LayoutError("Layout " + layout_.name + " has no control " + std::string(name));
}

WindowedControl* Form::controlOf(HWND window) const {
    const int index = GetDlgCtrlID(window) - kFirstControlId;
    if (index < 0 || index >= static_cast<int>(windowed_.size())) return nullptr;
    WindowedControl* control = windowed_[static_cast<std::size_t>(index)];
    return control->handle() == window ? control : nullptr;
}

void Form::paint() {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(handle(), &paint);
    for (const GraphicControl* control : graphics_)
        control->paint(dc);
    EndPaint(handle(), &paint);
}

void Form::rememberFocus() {
    HWND focus = GetFocus();
    if (focus && IsChild(handle(), focus)) focus_ = focus;
}

void Form::restoreFocus() {
    const bool usable = focus_ && IsWindow(focus_) && IsChild(handle(), focus_) && IsWindowEnabled(focus_);
    HWND target = usable ? focus_ : GetNextDlgTabItem(handle(), nullptr, FALSE);
    SetFocus(target ? target : handle());
}

LRESULT Form::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (WindowedControl* control = controlOf(reinterpret_cast<HWND>(lParam))) {
                control->notify(HIWORD(wParam));
            } else if (LOWORD(wParam) == IDOK && lParam == 0) {
                // Enter, from keyboard navigation: it presses the focused push button.
                if (auto* button = dynamic_cast<Button*>(controlOf(GetFocus()))) {
                    SendMessageW(button->handle(), BM_CLICK, 0, 0);
                }
            }
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
            if (WindowedControl* control = controlOf(reinterpret_cast<HWND>(lParam))) {
                if (HBRUSH brush = control->background(reinterpret_cast<HDC>(wParam))) {
                    return reinterpret_cast<LRESULT>(brush);
                }
            }
            break;
        case WM_PAINT:
            paint();
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(wParam) == WA_INACTIVE) {
                rememberFocus();
            } else if (HIWORD(wParam) == 0) {
                restoreFocus();
                return 0;
            }
            break;
        case WM_CLOSE:
            if (modal_) {
                closed_ = true;
            } else if (application().mainForm() == this) {
                application().terminate();
            } else {
                ShowWindow(handle(), SW_HIDE);
            }
            return 0;
        case WM_SYSCOMMAND:
            // The task-bar button belongs to the application window: minimising the main window
            // minimises that, which hides every window of the tool with it.
            if ((wParam & 0xFFF0) == SC_MINIMIZE && application().mainForm() == this) {
                application().minimize();
                return 0;
            }
            break;
        case kDpiChangedMessage:
            arrange(LOWORD(wParam), reinterpret_cast<const RECT*>(lParam));
            return 0;
        default:
            break;
    }
    return Window::handleMessage(message, wParam, lParam);
}

}  // namespace forms
