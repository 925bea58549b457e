// diradez-cli reading lines typed at a Windows console: the answers must be the same as for
// the same text through a pipe, whatever the console's code page, and each must go out as soon
// as its line is typed. The lines are typed as key events into a console of this program's
// own, with diradez-cli's standard input on that console.
//
// Usage: console_input_test DIRADEZ-CLI.EXE
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Full-width letters and digits, letters outside the console's code page, one outside the Basic
// Multilingual Plane (a surrogate pair), a plain number and a line longer than a read.
const std::vector<std::wstring> kLines = {
    L"Ａ123456789",
    L"ａ８００００００１４",
    L"台123456789",
    L"𠀀123456789",
    L"é123456789",
    L"A123456789",
    // Longer than one read of the console, a surrogate pair across the end of the first.
    std::wstring(4095, L'台') + L"𠀀",
};

// Waiting longer than this for diradez-cli means it is stuck.
constexpr DWORD kPatienceMs = 120'000;

struct Pipe {
    HANDLE read = nullptr;
    HANDLE write = nullptr;
};

[[noreturn]] void fail(const char* what) {
    std::printf("console_input_test: %s (error %lu)\n", what, GetLastError());
    std::exit(2);
}

// A pipe with room for all of the input or all of the answers, so that neither side waits
// for the other; the child's end is inherited.
Pipe inheritablePipe(bool childReads) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    Pipe pipe;
    if (!CreatePipe(&pipe.read, &pipe.write, &inherit, DWORD{1} << 20)) fail("cannot create a pipe");
    SetHandleInformation(childReads ? pipe.write : pipe.read, HANDLE_FLAG_INHERIT, 0);
    return pipe;
}

std::string toUtf8(const std::wstring& text) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size, nullptr, nullptr);
    return result;
}

// diradez-cli check --kind any, its standard input given, its output and errors into one pipe.
PROCESS_INFORMATION startCheck(const wchar_t* program, HANDLE input, HANDLE output) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input;
    startup.hStdOutput = output;
    startup.hStdError = output;
    std::wstring command = L"\"" + std::wstring(program) + L"\" check --kind any";
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
        fail("cannot start diradez-cli");
    CloseHandle(process.hThread);
    return process;
}

// Reads what the pipe holds into text until it holds lines more line ends, or, with lines 0,
// until the writer is gone. False when that takes too long, or the writer goes first.
bool readLines(HANDLE pipe, std::string& text, std::size_t lines) {
    const auto lineEnds = [&] { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); };
    const std::size_t wanted = lineEnds() + lines;
    const ULONGLONG deadline = GetTickCount64() + kPatienceMs;
    for (;;) {
        if (lines != 0 && lineEnds() >= wanted) return true;
        DWORD available = 0;
        if (!PeekNamedPipe(pipe, nullptr, 0, nullptr, &available, nullptr)) return lines == 0;
        if (available == 0) {
            if (GetTickCount64() > deadline) return false;
            Sleep(20);
            continue;
        }
        std::string buffer(available, '\0');
        DWORD got = 0;
        if (!ReadFile(pipe, buffer.data(), available, &got, nullptr)) return lines == 0;
        text.append(buffer, 0, got);
    }
}

std::string throughPipe(const wchar_t* program) {
    const Pipe input = inheritablePipe(true);
    const Pipe output = inheritablePipe(false);
    const PROCESS_INFORMATION process = startCheck(program, input.read, output.write);
    CloseHandle(input.read);
    CloseHandle(output.write);
    std::string text;
    for (const std::wstring& line : kLines)
        text += toUtf8(line) + "\n";
    DWORD written = 0;
    if (!WriteFile(input.write, text.data(), static_cast<DWORD>(text.size()), &written, nullptr))
        fail("cannot write the input");
    CloseHandle(input.write);
    std::string answers;
    if (!readLines(output.read, answers, 0)) fail("diradez-cli did not end with its input");
    CloseHandle(process.hProcess);
    return answers;
}

// Key presses for the text; a \r is the Enter key.
void type(HANDLE console, const std::wstring& text) {
    std::vector<INPUT_RECORD> records;
    for (const wchar_t c : text) {
        INPUT_RECORD record{};
        record.EventType = KEY_EVENT;
        record.Event.KeyEvent.bKeyDown = TRUE;
        record.Event.KeyEvent.wRepeatCount = 1;
        record.Event.KeyEvent.wVirtualKeyCode = c == L'\r' ? VK_RETURN : 0;
        record.Event.KeyEvent.uChar.UnicodeChar = c;
        records.push_back(record);
        record.Event.KeyEvent.bKeyDown = FALSE;
        records.push_back(record);
    }
    DWORD written = 0;
    if (!WriteConsoleInputW(console, records.data(), static_cast<DWORD>(records.size()), &written))
        fail("cannot type at the console");
}

// The first line where the answers differ, each side cut short.
std::string firstDifference(const std::string& expected, const std::string& actual) {
    std::size_t lineStart = 0;
    while (lineStart < expected.size()) {
        const std::size_t lineEnd = expected.find('\n', lineStart);
        const std::size_t length = lineEnd == std::string::npos ? std::string::npos : lineEnd + 1 - lineStart;
        if (expected.compare(lineStart, length, actual, lineStart, length) != 0) break;
        lineStart += length;
    }
    const auto shortLine = [&](const std::string& text) {
        return text.substr(lineStart, std::min<std::size_t>(text.find('\n', lineStart) - lineStart, 80));
    };
    return "through a pipe: " + shortLine(expected) + "\nat the console:  " + shortLine(actual);
}

[[noreturn]] void stop(HANDLE process, const char* why, const std::string& detail) {
    TerminateProcess(process, 3);
    std::printf("console_input_test: %s\n%s\n", why, detail.c_str());
    std::exit(1);
}

// Types the lines at the console: the first alone, its answer awaited while the input stays
// open, then the rest, whose answers must be the expected ones, then Ctrl+Z and Enter, which
// must end the input with nothing more. Exits on the first fault.
void atConsole(const wchar_t* program, const std::string& expected) {
    FreeConsole();
    if (!AllocConsole()) fail("cannot make a console");
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE console = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                       &inherit, OPEN_EXISTING, 0, nullptr);
    if (console == INVALID_HANDLE_VALUE) fail("cannot open the console's input");
    const Pipe output = inheritablePipe(false);
    const PROCESS_INFORMATION process = startCheck(program, console, output.write);
    CloseHandle(output.write);
    std::string answers;
    type(console, kLines.front() + L"\r");
    if (!readLines(output.read, answers, 1))
        stop(process.hProcess, "no answer to the first line while the input stays open", answers);
    for (std::size_t i = 1; i < kLines.size(); ++i)
        type(console, kLines[i] + L"\r");
    if (!readLines(output.read, answers, kLines.size() - 1)) stop(process.hProcess, "no answer to every line", answers);
    if (answers != expected)
        stop(process.hProcess, "the answers differ from a pipe's", firstDifference(expected, answers));
    type(console, L"\x1A\r");
    if (!readLines(output.read, answers, 0) || answers != expected)
        stop(process.hProcess, "Ctrl+Z and Enter did not end the input; after the answers came:",
             answers.substr(std::min(expected.size(), answers.size()), 80));
    CloseHandle(process.hProcess);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 2) {
        std::printf("usage: console_input_test DIRADEZ-CLI.EXE\n");
        return 2;
    }
    atConsole(argv[1], throughPipe(argv[1]));
    return 0;
}
