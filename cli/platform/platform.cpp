#include "platform/platform.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>

// After windows.h, which it needs.
#include <shellapi.h>
#else
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace diradez::cli {
namespace {

#ifdef _WIN32
using IoSize = unsigned int;

int streamFd(Stream stream) {
    return stream == Stream::output ? 1 : 2;
}

std::string toUtf8(std::wstring_view text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), length, nullptr, 0, nullptr, nullptr);
    std::string result(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), length, result.data(), size, nullptr, nullptr);
    return result;
}

// Standard input when it is a console: read as UTF-16, so that what is typed arrives whole
// whatever the console's code page, and handed on as UTF-8. A line that starts with Ctrl+Z
// ends the input, as at every Windows console program (ReadConsoleW leaves that to its caller).
class ConsoleInput {
public:
    std::size_t read(char* buffer, std::size_t size) {
        if (handedOn_ == text_.size() && !fill()) return 0;
        const std::size_t count = std::min(size, text_.size() - handedOn_);
        std::memcpy(buffer, text_.data() + handedOn_, count);
        handedOn_ += count;
        return count;
    }

private:
    // A read of a console ends at the end of a line: it gives a line, or a piece of a longer one.
    static constexpr DWORD kReadChars = 4096;

    // Reads the next piece of text; false at the end of the input.
    bool fill() {
        if (ended_) return false;
        wchar_t wide[kReadChars + 1];
        std::size_t length = 0;
        if (heldHighSurrogate_ != L'\0') wide[length++] = std::exchange(heldHighSurrogate_, L'\0');
        DWORD got = 0;
        if (!ReadConsoleW(GetStdHandle(STD_INPUT_HANDLE), wide + length, kReadChars, &got, nullptr))
            throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                                    "cannot read standard input");
        if (got == 0) {
            ended_ = true;
            if (length == 0) return false;  // else the held half goes on alone, as U+FFFD
        } else if (atLineStart_ && wide[0] == L'\x1A') {
            ended_ = true;
            return false;
        }
        length += got;
        // A read that ends between the halves of a surrogate pair: the pair goes on whole with
        // the next read.
        if (!ended_ && IS_HIGH_SURROGATE(wide[length - 1])) heldHighSurrogate_ = wide[--length];
        atLineStart_ = length != 0 && wide[length - 1] == L'\n';
        text_ = toUtf8(std::wstring_view(wide, length));
        handedOn_ = 0;
        return true;
    }

    std::string text_;  // UTF-8 of the last read
    std::size_t handedOn_ = 0;
    wchar_t heldHighSurrogate_ = L'\0';
    bool atLineStart_ = true;
    bool ended_ = false;
};

bool standardInputIsConsole() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}
#else
using IoSize = std::size_t;

int streamFd(Stream stream) {
    return stream == Stream::output ? STDOUT_FILENO : STDERR_FILENO;
}
#endif

// Large enough that a read or write call is worth its cost, small enough for every platform's
// size type.
constexpr std::size_t kMaxTransfer = std::size_t{1} << 30;

}  // namespace

#ifdef _WIN32
ConsoleSession::ConsoleSession() {
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
    _setmode(2, _O_BINARY);
    DWORD mode = 0;
    if (GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode)) {
        previousCodePage_ = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);
    }
}

ConsoleSession::~ConsoleSession() {
    if (previousCodePage_ != 0) SetConsoleOutputCP(previousCodePage_);
}

std::vector<std::string> utf8Arguments(int, char**) {
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr)
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                                "cannot read the command line");
    std::vector<std::string> arguments;
    for (int i = 1; i < count; ++i)
        arguments.push_back(toUtf8(wide[i]));
    LocalFree(wide);
    return arguments;
}
#else
ConsoleSession::ConsoleSession() = default;
ConsoleSession::~ConsoleSession() = default;

std::vector<std::string> utf8Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}
#endif

std::size_t readInput(char* buffer, std::size_t size) {
#ifdef _WIN32
    static const bool fromConsole = standardInputIsConsole();
    if (fromConsole) {
        static ConsoleInput console;
        return console.read(buffer, size);
    }
#endif
    for (;;) {
#ifdef _WIN32
        const int got = _read(0, buffer, static_cast<IoSize>(std::min(size, kMaxTransfer)));
#else
        const ssize_t got = read(STDIN_FILENO, buffer, std::min(size, kMaxTransfer));
#endif
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "cannot read standard input");
    }
}

std::optional<std::string> environmentVariable(const std::string& name) {
#ifdef _WIN32
    const std::wstring wideName(name.begin(), name.end());  // our names are ASCII
    const wchar_t* value = _wgetenv(wideName.c_str());
    if (value == nullptr) return std::nullopt;
    return toUtf8(value);
#else
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
#endif
}

void writeAll(Stream stream, std::string_view bytes) {
    while (!bytes.empty()) {
        const auto chunk = static_cast<IoSize>(std::min(bytes.size(), kMaxTransfer));
#ifdef _WIN32
        const int written = _write(streamFd(stream), bytes.data(), chunk);
#else
        const ssize_t written = write(streamFd(stream), bytes.data(), chunk);
#endif
        if (written < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(),
                                    stream == Stream::output ? "cannot write the output" : "cannot write errors");
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

#ifdef _WIN32
bool inputMayWait() {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    switch (GetFileType(input)) {
        case FILE_TYPE_DISK:
            return false;
        case FILE_TYPE_PIPE: {
            DWORD available = 0;
            // A pipe whose writer has gone fails here, and its read ends at once; saying it may
            // wait then costs only an early flush.
            return !PeekNamedPipe(input, nullptr, 0, nullptr, &available, nullptr) || available == 0;
        }
        default:
            return true;
    }
}

namespace {

std::optional<std::uint64_t> regularLength(HANDLE file) {
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size)) return std::nullopt;
    return static_cast<std::uint64_t>(size.QuadPart);
}

std::size_t readHandleAt(HANDLE file,
                         char* buffer,
                         std::size_t size,
                         std::uint64_t offset,
                         const std::string& failure) {
    std::size_t got = 0;
    while (got < size) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset + got);
        at.OffsetHigh = static_cast<DWORD>((offset + got) >> 32);
        DWORD read = 0;
        const auto want = static_cast<DWORD>(std::min(size - got, kMaxTransfer));
        if (!ReadFile(file, buffer + got, want, &read, &at)) {
            const DWORD error = GetLastError();
            if (error == ERROR_HANDLE_EOF) break;
            throw std::system_error(static_cast<int>(error), std::system_category(), failure);
        }
        if (read == 0) break;
        got += read;
    }
    return got;
}

HANDLE handleOf(int descriptor) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
}

}  // namespace

std::optional<RegularInput> regularStandardInput() {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    const std::optional<std::uint64_t> size = regularLength(input);
    LARGE_INTEGER position{};
    if (!size || !SetFilePointerEx(input, LARGE_INTEGER{}, &position, FILE_CURRENT)) return std::nullopt;
    return RegularInput{static_cast<std::uint64_t>(position.QuadPart), *size};
}

std::uint64_t standardInputPosition() {
    LARGE_INTEGER position{};
    if (!SetFilePointerEx(GetStdHandle(STD_INPUT_HANDLE), LARGE_INTEGER{}, &position, FILE_CURRENT)) return 0;
    return static_cast<std::uint64_t>(position.QuadPart);
}

std::size_t readStandardInputAt(char* buffer, std::size_t size, std::uint64_t offset) {
    return readHandleAt(GetStdHandle(STD_INPUT_HANDLE), buffer, size, offset, "cannot read standard input");
}

std::optional<std::uint64_t> regularFileLength(int descriptor) {
    return regularLength(handleOf(descriptor));
}

std::size_t readDescriptorAt(int descriptor,
                             char* buffer,
                             std::size_t size,
                             std::uint64_t offset,
                             const std::string& failure) {
    return readHandleAt(handleOf(descriptor), buffer, size, offset, failure);
}

void setStandardInputPosition(std::uint64_t offset) {
    LARGE_INTEGER position{};
    position.QuadPart = static_cast<LONGLONG>(offset);
    if (!SetFilePointerEx(GetStdHandle(STD_INPUT_HANDLE), position, nullptr, FILE_BEGIN)) {
        throw std::system_error(static_cast<int>(GetLastError()), std::system_category(),
                                "cannot leave standard input where the check ended");
    }
}

// A file's identity is its volume and index:
// https://learn.microsoft.com/windows/win32/api/fileapi/ns-fileapi-by_handle_file_information
bool inputIsOutput() {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    BY_HANDLE_FILE_INFORMATION in{};
    BY_HANDLE_FILE_INFORMATION out{};
    return GetFileType(input) == FILE_TYPE_DISK && GetFileType(output) == FILE_TYPE_DISK &&
           GetFileInformationByHandle(input, &in) && GetFileInformationByHandle(output, &out) &&
           in.dwVolumeSerialNumber == out.dwVolumeSerialNumber && in.nFileIndexHigh == out.nFileIndexHigh &&
           in.nFileIndexLow == out.nFileIndexLow;
}

namespace {

HANDLE streamHandle(Stream stream) {
    return GetStdHandle(stream == Stream::output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

}  // namespace

bool isTerminal(Stream stream) {
    DWORD mode = 0;
    return GetConsoleMode(streamHandle(stream), &mode) != 0;
}

// A process has at most one console.
bool shareATerminal() {
    return isTerminal(Stream::output) && isTerminal(Stream::error);
}

std::optional<int> terminalColumns(Stream stream) {
    CONSOLE_SCREEN_BUFFER_INFO info{};
    if (!GetConsoleScreenBufferInfo(streamHandle(stream), &info)) return std::nullopt;
    const int columns = info.srWindow.Right - info.srWindow.Left + 1;
    return columns > 0 ? std::optional<int>(columns) : std::nullopt;
}
#else
bool inputMayWait() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    // Ready means data, the end of the input or an error that the read will report: none waits.
    return poll(&input, 1, 0) != 1;
}

std::optional<std::uint64_t> regularFileLength(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(status.st_size);
}

std::optional<RegularInput> regularStandardInput() {
    const std::optional<std::uint64_t> size = regularFileLength(STDIN_FILENO);
    if (!size) return std::nullopt;
    const off_t position = lseek(STDIN_FILENO, 0, SEEK_CUR);
    if (position < 0) return std::nullopt;
    return RegularInput{static_cast<std::uint64_t>(position), *size};
}

std::uint64_t standardInputPosition() {
    const off_t position = lseek(STDIN_FILENO, 0, SEEK_CUR);
    return position < 0 ? 0 : static_cast<std::uint64_t>(position);
}

std::size_t readDescriptorAt(int descriptor,
                             char* buffer,
                             std::size_t size,
                             std::uint64_t offset,
                             const std::string& failure) {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t read =
            pread(descriptor, buffer + got, std::min(size - got, kMaxTransfer), static_cast<off_t>(offset + got));
        if (read == 0) break;
        if (read < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), failure);
        }
        got += static_cast<std::size_t>(read);
    }
    return got;
}

std::size_t readStandardInputAt(char* buffer, std::size_t size, std::uint64_t offset) {
    return readDescriptorAt(STDIN_FILENO, buffer, size, offset, "cannot read standard input");
}

void setStandardInputPosition(std::uint64_t offset) {
    if (lseek(STDIN_FILENO, static_cast<off_t>(offset), SEEK_SET) < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot leave standard input where the check ended");
    }
}

bool inputIsOutput() {
    struct stat input {};
    struct stat output {};
    return fstat(STDIN_FILENO, &input) == 0 && fstat(STDOUT_FILENO, &output) == 0 && S_ISREG(input.st_mode) &&
           input.st_dev == output.st_dev && input.st_ino == output.st_ino;
}

bool isTerminal(Stream stream) {
    return isatty(streamFd(stream)) == 1;
}

bool shareATerminal() {
    struct stat output {};
    struct stat error {};
    return isTerminal(Stream::output) && isTerminal(Stream::error) && fstat(STDOUT_FILENO, &output) == 0 &&
           fstat(STDERR_FILENO, &error) == 0 && output.st_rdev == error.st_rdev;
}

std::optional<int> terminalColumns(Stream stream) {
    winsize size{};
    if (ioctl(streamFd(stream), TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return std::nullopt;
    return size.ws_col;
}
#endif

}  // namespace diradez::cli
