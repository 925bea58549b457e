// What a user's actions send to real controls, for tests that drive windows in this thread.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include <forms/application.h>

namespace guitest {

// A mouse click on a push button or radio button.
void click(HWND button);

// A choice of row from a combo box's dropped-down list: the list selects the row and the combo
// box tells its parent the selection changed.
void chooseItem(HWND comboBox, int row);

// Typing characters into an edit box, or into the edit box of a combo box.
void type(HWND window, std::wstring_view text);

// A key pressed and released while window has the focus, handled as the message loop would.
void pressKey(forms::Application& app, HWND window, UINT key);

// The edit box inside an editable combo box.
HWND editOf(HWND comboBox);

// Handles every message already waiting for this thread.
void processPending(forms::Application& app);

// The window's text as WM_GETTEXT gives it.
std::wstring textOf(HWND window);

// Replaces the clipboard's contents with text as CF_UNICODETEXT, owned by no window; false
// when the clipboard stayed busy.
bool putOnClipboard(std::wstring_view text);

// The text on the clipboard as CF_UNICODETEXT, or "<no text>" when it holds none.
std::wstring clipboardText();

}  // namespace guitest
