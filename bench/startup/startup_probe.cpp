// Times how long Windows programs take from the start of their process until their main window
// is shown, and compares two of them. Each run starts the program, waits for the first visible
// window of that process that has a size (a program's hidden or empty helper windows do not
// count), closes it and checks the exit code. The two programs take turns, after one
// unmeasured run each to warm the caches.
//   startup_probe <runs> <program A> <program B>
// Prints the caption of each window found, the median and fastest time of each, and the ratios
// A / B.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Search {
    DWORD process;
    HWND found;
};

BOOL CALLBACK findShown(HWND window, LPARAM search) {
    auto* into = reinterpret_cast<Search*>(search);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    RECT rect{};
    GetWindowRect(window, &rect);
    if (process != into->process || !IsWindowVisible(window) || IsRectEmpty(&rect)) return TRUE;
    into->found = window;
    return FALSE;
}

std::string captionOf(HWND window) {
    wchar_t caption[256] = {};
    GetWindowTextW(window, caption, 256);
    char utf8[1024] = {};
    WideCharToMultiByte(CP_UTF8, 0, caption, -1, utf8, sizeof utf8, nullptr, nullptr);
    return utf8;
}

double seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Milliseconds from process start to the window shown, or a negative value on failure. caption
// receives the window's caption.
double timeStartUp(const wchar_t* program, std::string& caption) {
    std::wstring commandLine = L"\"" + std::wstring(program) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    LARGE_INTEGER start;
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(program, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::fprintf(stderr, "startup_probe: cannot start %ls (error %lu)\n", program, GetLastError());
        return -1;
    }
    Search search{process.dwProcessId, nullptr};
    LARGE_INTEGER now = start;
    while (!search.found && seconds(start, now) < 60) {
        EnumWindows(&findShown, reinterpret_cast<LPARAM>(&search));
        QueryPerformanceCounter(&now);
        if (!search.found) Sleep(1);
    }
    const double elapsed = seconds(start, now) * 1000;
    DWORD exitCode = 1;
    if (search.found) {
        caption = captionOf(search.found);
        PostMessageW(search.found, WM_CLOSE, 0, 0);
        WaitForSingleObject(process.hProcess, 30000);
        GetExitCodeProcess(process.hProcess, &exitCode);
    } else {
        std::fprintf(stderr, "startup_probe: %ls showed no window\n", program);
        TerminateProcess(process.hProcess, 1);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (exitCode != 0) {
        std::fprintf(stderr, "startup_probe: %ls ended with exit code %lu\n", program, exitCode);
        return -1;
    }
    return elapsed;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double fastest(const std::vector<double>& values) {
    return *std::min_element(values.begin(), values.end());
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: startup_probe <runs> <program A> <program B>\n");
        return 2;
    }
    const int runs = std::max(1, _wtoi(argv[1]));
    std::vector<double> times[2];
    std::string captions[2];
    for (int run = -1; run < runs; ++run) {
        for (int program = 0; program < 2; ++program) {
            const double elapsed = timeStartUp(argv[2 + program], captions[program]);
            if (elapsed < 0) return 1;
            if (run >= 0) times[program].push_back(elapsed);
        }
    }
    for (int program = 0; program < 2; ++program) {
        std::printf("\"%s\" shown after %.1f ms (median of %d), %.1f ms at the fastest\n", captions[program].c_str(),
                    median(times[program]), runs, fastest(times[program]));
    }
    // The fastest runs are the least disturbed by other work on the machine.
    std::printf("ratio %.2f (medians), %.2f (fastest runs)\n", median(times[0]) / median(times[1]),
                fastest(times[0]) / fastest(times[1]));
    return 0;
}
