#include "Project1.h"

#include <windows.h>

#include <exception>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

namespace diradez {

void createForms(forms::Application& app) {
    app.setTitle(kApplicationTitle);
    const TMain& main = app.createForm<TMain>();
    app.createForm<TMuch>(main.state());
    app.createForm<TAboutBox>();
}

int runProject(forms::Application& app) {
    try {
        createForms(app);
        app.run();
        return 0;
    } catch (const std::exception& error) {
        app.showException(error.what());
        return 1;
    }
}

}  // namespace diradez

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    try {
        forms::Application app(instance);
        return diradez::runProject(app);
    } catch (const std::exception& error) {
        // The application object itself could not be made, so neither can its error display.
        MessageBoxW(nullptr, forms::errorDisplayText(error.what()).c_str(), diradez::kApplicationTitle,
                    MB_OK | MB_ICONSTOP | MB_TASKMODAL);
        return 1;
    }
}
