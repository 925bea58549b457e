// Another program that holds the clipboard open, for the test of Copy while the clipboard is
// busy. Usage: clipboard_holder <name>. Opens the clipboard, signals the event <name>-held,
// then keeps the clipboard until the event <name>-release is signalled (or a minute passes, so
// a failed test leaves nothing behind), and closes it.
#include <windows.h>

#include <string>

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) return 2;
    const std::wstring name = argv[1];
    HANDLE held = CreateEventW(nullptr, TRUE, FALSE, (name + L"-held").c_str());
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, (name + L"-release").c_str());
    if (!held || !release || !OpenClipboard(nullptr)) return 1;
    SetEvent(held);
    WaitForSingleObject(release, 60'000);
    CloseClipboard();
    return 0;
}
