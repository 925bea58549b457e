// The message dialog: a caption, an optional stop icon, the text and one "OK" button.
#pragma once

#include <string_view>

namespace forms {

class Application;

enum class MessageIcon { none, stop };

// Shows text, wrapped at word boundaries within half the screen width in the system's message
// font, under caption, with the stop icon at the top left when asked. "OK" is both the default
// and the cancel button, so Enter, Esc, a click on it and the close box all close the dialog.
// It is centred on the screen and modal to every window of the tool; returns once closed.
// Throws Win32Error when the dialog cannot be made.
void showMessageDialog(Application& app, std::wstring_view caption, std::wstring_view text, MessageIcon icon);

}  // namespace forms
