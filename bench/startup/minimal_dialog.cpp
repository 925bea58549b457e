// The yardstick for Diradez.exe's start-up: the least a Win32 program with a dialog does. It
// shows one dialog from its resources and ends with code 0 when the dialog is closed.
#include <windows.h>

namespace {

INT_PTR CALLBACK dialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return message == WM_INITDIALOG;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
    return DialogBoxParamW(instance, L"MINIMAL", nullptr, &dialogProcedure, 0) == -1 ? 1 : 0;
}
