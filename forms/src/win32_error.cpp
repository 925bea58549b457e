#include "forms/win32_error.h"

#include <string>

#include "forms/text.h"

namespace forms {
namespace {

// The system's text for an error code, without the full stop and line break it ends with.
std::string reasonFor(DWORD code) {
    wchar_t* buffer = nullptr;
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    if (length == 0) return {};
    std::wstring reason(buffer, length);
    LocalFree(buffer);
    while (!reason.empty() &&
           (reason.back() == L'\r' || reason.back() == L'\n' || reason.back() == L' ' || reason.back() == L'.')) {
        reason.pop_back();
    }
    return narrow(reason);
}

std::string messageFor(std::string_view what, DWORD code) {
    std::string message(what);
    if (code == 0) return message;
    const std::string reason = reasonFor(code);
    if (!reason.empty()) message += ": " + reason;
    message += " (error " + std::to_string(code) + ")";
    return message;
}

}  // namespace

Win32Error::Win32Error(std::string_view what, DWORD code) : std::runtime_error(messageFor(what, code)), code_(code) {}

void throwLastError(std::string_view what) {
    throw Win32Error(what, GetLastError());
}

}  // namespace forms
