// Failed Win32 calls as exceptions whose message says what could not be done and why, in the
// system's own words, so the error display can show it to the user.
#pragma once

#include <windows.h>

#include <stdexcept>
#include <string_view>

namespace forms {

class Win32Error : public std::runtime_error {
public:
    // what: what could not be done ("Cannot open the clipboard"); code: the GetLastError value.
    // The message reads "<what>: <the system's reason> (error <code>)", or just <what> when
    // the system gave no reason.
    Win32Error(std::string_view what, DWORD code);

    DWORD code() const { return code_; }

private:
    DWORD code_;
};

// Throws Win32Error for what could not be done, with the calling thread's last error.
[[noreturn]] void throwLastError(std::string_view what);

// Returns result, or throws Win32Error with the last error when result is zero or null.
template <class T>
T check(T result, std::string_view what) {
    if (!result) throwLastError(what);
    return result;
}

}  // namespace forms
