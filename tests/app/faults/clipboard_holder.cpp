// Another program on the clipboard, for the tests of Copy. Usage: clipboard_holder <name>
// [text]. Without text it opens the clipboard and keeps it open; with text it puts that text
// on the clipboard as its own and closes it again. Either way it then signals the event
// <name>-held and waits until the event <name>-release is signalled (or a minute passes, so a
// failed test leaves nothing behind); only then does it close the clipboard it kept open.
#include <windows.h>

#include <cstring>
#include <string>

namespace {

bool putText(const std::wstring& text) {
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (!memory) return false;
    std::memcpy(GlobalLock(memory), text.c_str(), bytes);
    GlobalUnlock(memory);
    const bool put = OpenClipboard(nullptr) && EmptyClipboard() && SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    if (!put) GlobalFree(memory);
    return put;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2 && argc != 3) return 2;
    const std::wstring name = argv[1];
    HANDLE held = CreateEventW(nullptr, TRUE, FALSE, (name + L"-held").c_str());
    HANDLE release = CreateEventW(nullptr, TRUE, FALSE, (name + L"-release").c_str());
    if (!held || !release) return 1;
    const bool keepOpen = argc == 2;
    if (keepOpen ? !OpenClipboard(nullptr) : !putText(argv[2])) return 1;
    SetEvent(held);
    WaitForSingleObject(release, 60'000);
    if (keepOpen) CloseClipboard();
    return 0;
}
