// The message dialog: a caption, an optional stop icon, the text and one "OK" button.
#pragma once

#include <string_view>

namespace forms {

class Application;

// What a message is, which gives its dialog's caption and icon.
enum class MessageKind {
    plain,    // captioned with the application title, no icon
    error,    // captioned "Error", with the stop icon
    failure,  // the error display's: captioned with the application title, with the stop icon
};

// Shows text, wrapped at word boundaries within half the screen width in the system's message
// font, captioned and with an icon at the top left as its kind says. "OK" is both the default
// and the cancel button, so Enter, Esc, a click on it and the close box all close the dialog.
// It is centred on the screen and modal to every window of the tool; returns once closed.
// Throws Win32Error when the dialog cannot be made.
void showMessageDialog(Application& app, std::wstring_view text, MessageKind kind);

}  // namespace forms
