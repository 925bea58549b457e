// The application object: the title and the hidden application window that owns the task-bar
// button, the forms it creates and owns (the first is the main window), the message loop, the
// message dialogs and the default error display.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/form.h"
#include "forms/message_dialog.h"

namespace forms {

class Application {
public:
    // Prepares the common controls and creates the hidden application window. Layouts, icons
    // and bitmaps come from resources (the executable's own module in the program). Throws
    // Win32Error.
    explicit Application(HINSTANCE resources);
    // Destroys every form still owned, the last created first.
    ~Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    HINSTANCE resources() const { return resources_; }
    // The application window, which owns every window of the tool.
    HWND handle() const;

    const std::wstring& title() const { return title_; }
    // Also the caption of the application window, so the task-bar button reads it.
    void setTitle(std::wstring_view title);

    // Creates a form of class T, constructed with this application and args, and keeps it
    // until destroyForm or the end. The first form created is the main window.
    template <class T, class... Args>
    T& createForm(Args&&... args) {
        auto form = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& created = *form;
        adopt(std::move(form));
        return created;
    }

    Form* mainForm() const { return main_; }
    void destroyForm(Form& form);
    // Shows form modally, then destroys it, also when showing fails.
    void showModalAndDestroy(Form& form);

    // Shows the application window and the main window; throws when there is no main window.
    void showMainForm();
    // Shows the main window and dispatches messages until terminate() is called.
    void run();
    // Ends the message loop; modal loops running inside it end first.
    void terminate();
    // Minimises the tool: the application window, hiding every window it owns.
    void minimize();

    // Handles one message as every loop of the tool does: keyboard navigation within forms and
    // dialogs, else translation and dispatch.
    void processMessage(MSG& message);
    // Dispatches messages until done becomes true, or until the message loop is ended.
    void runModalLoop(const bool& done);

    // Shows text in a modal message dialog of this kind.
    void showMessage(std::wstring_view text, MessageKind kind);
    // The default error display: message (UTF-8) under the title with the stop icon, modal to
    // every window of the tool.
    void showException(std::string_view message) noexcept;

private:
    class AppWindow;

    void adopt(std::unique_ptr<Form> form);

    HINSTANCE resources_;
    std::wstring title_;
    std::unique_ptr<AppWindow> window_;
    std::vector<std::unique_ptr<Form>> forms_;
    Form* main_ = nullptr;
};

// The text the error display shows for a message: a full stop is added when the message is
// not empty and its last character is above the full stop ('.', 0x2E) in code.
std::wstring errorDisplayText(std::string_view message);

}  // namespace forms
