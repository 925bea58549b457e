// Start-up of Diradez.exe: the application title, the three windows in order, and the message
// loop until the main window is closed.
#pragma once

#include <forms/application.h>

#include "diradez_version.h"

namespace diradez {

inline constexpr wchar_t kApplicationTitle[] = L"Diradez " DIRADEZ_VERSION_WTEXT;

// Sets the title, then creates Main (the main window) and the hidden Much and AboutBox.
void createForms(forms::Application& app);

// Runs the tool: creates the forms, shows the main window and dispatches messages until it is
// closed. Returns the exit code: 0 after a normal close; 1 when start-up failed, once the
// error display has told the user why.
int runProject(forms::Application& app);

}  // namespace diradez
