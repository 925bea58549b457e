#include "forms/application.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "forms/text.h"
#include "forms/win32_error.h"
#include "forms/window.h"

namespace forms {
namespace {

constexpr UINT kActivateLastWindow = WM_APP;

}  // namespace

// A window the user never sees: it has no size, yet it is what the task bar shows, with the
// application title. Every window of the tool is owned by it, so they share its one button. It
// has no title bar, so a window manager gives it no frame to show either.
class Application::AppWindow : public Window {
public:
    explicit AppWindow(Application& app) : Window(app) {
        create(L"FormsApplication", nullptr, WS_EX_APPWINDOW, WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX, nullptr,
               "the application window");
        check(SetWindowPos(handle(), nullptr, GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0,
                           0, SWP_NOZORDER | SWP_NOACTIVATE),
              "Cannot place the application window");
    }

private:
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
        switch (message) {
            case WM_ACTIVATE:
                // Activated through its task-bar button: hand the activation on to the window of
                // the tool that had it last, once this activation is over.
                if (LOWORD(wParam) != WA_INACTIVE) PostMessageW(handle(), kActivateLastWindow, 0, 0);
                return 0;
            case kActivateLastWindow: {
                HWND last = GetLastActivePopup(handle());
                if (last != handle() && IsWindowVisible(last) && IsWindowEnabled(last)) SetActiveWindow(last);
                return 0;
            }
            case WM_CLOSE:
                if (Form* main = application().mainForm()) PostMessageW(main->handle(), WM_CLOSE, 0, 0);
                return 0;
            default:
                return Window::handleMessage(message, wParam, lParam);
        }
    }
};

Application::Application(HINSTANCE resources) : resources_(resources) {
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    check(InitCommonControlsEx(&controls), "Cannot prepare the common controls");
    window_ = std::make_unique<AppWindow>(*this);
}

Application::~Application() {
    while (!forms_.empty()) {
        if (forms_.back().get() == main_) main_ = nullptr;
        forms_.pop_back();
    }
}

HWND Application::handle() const {
    return window_->handle();
}

void Application::setTitle(std::wstring_view title) {
    title_ = title;
    check(SetWindowTextW(handle(), title_.c_str()), "Cannot set the application title");
}

void Application::adopt(std::unique_ptr<Form> form) {
    forms_.push_back(std::move(form));
    if (main_) return;
    main_ = forms_.back().get();
    // The task-bar button shows the main window's icon.
    for (const WPARAM size : {ICON_BIG, ICON_SMALL}) {
        const LRESULT icon = SendMessageW(main_->handle(), WM_GETICON, size, 0);
        SendMessageW(handle(), WM_SETICON, size, icon);
    }
}

void Application::destroyForm(Form& form) {
    const auto found =
        std::find_if(forms_.begin(), forms_.end(), [&](const auto& owned) { return owned.get() == &form; });
    if (found == forms_.end()) throw std::logic_error("The window " + form.name() + " is not the application's");
    if (&form == main_) main_ = nullptr;
    forms_.erase(found);
}

void Application::showModalAndDestroy(Form& form) {
    try {
        form.showModal();
    } catch (...) {
        destroyForm(form);
        throw;
    }
    destroyForm(form);
}

void Application::showMainForm() {
    if (!main_) throw std::logic_error("The application has no main window to show");
    ShowWindow(handle(), SW_SHOWNA);
    main_->show();
}

void Application::run() {
    showMainForm();
    MSG message{};
    for (;;) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == -1) throwLastError("Cannot read the next message");
        if (got == 0) return;
        processMessage(message);
    }
}

void Application::terminate() {
    PostQuitMessage(0);
}

void Application::minimize() {
    ShowWindow(handle(), SW_MINIMIZE);
}

void Application::processMessage(MSG& message) {
    if (message.hwnd) {
        HWND root = GetAncestor(message.hwnd, GA_ROOT);
        // Forms and message dialogs are control parents; keyboard navigation runs in them.
        if (root && (GetWindowLongPtrW(root, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) && IsDialogMessageW(root, &message)) {
            return;
        }
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void Application::runModalLoop(const bool& done) {
    MSG message{};
    while (!done) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == -1) throwLastError("Cannot read the next message");
        if (got == 0) {
            // The loop outside must see the end too.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        processMessage(message);
    }
}

void Application::showMessage(std::wstring_view text, MessageKind kind) {
    showMessageDialog(*this, text, kind);
}

void Application::showException(std::string_view message) noexcept {
    std::wstring text;
    try {
        text = errorDisplayText(message);
        showMessageDialog(*this, text, MessageKind::failure);
        return;
    } catch (...) {
        // Our own dialog could not be made; the system's message box still tells the user.
    }
    MessageBoxW(nullptr, text.empty() ? L"An error occurred." : text.c_str(), title_.c_str(),
                MB_OK | MB_ICONSTOP | MB_TASKMODAL);
}

std::wstring errorDisplayText(std::string_view message) {
    std::wstring text = widen(message);
    if (!text.empty() && text.back() > L'.') text += L'.';
    return text;
}

}  // namespace forms
