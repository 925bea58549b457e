#include "input/input_source.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/platform.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace diradez::cli {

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

std::optional<InputFile> InputFile::ofStandardInput() {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    LARGE_INTEGER size{};
    LARGE_INTEGER position{};
    if (GetFileType(input) != FILE_TYPE_DISK || !GetFileSizeEx(input, &size) ||
        !SetFilePointerEx(input, LARGE_INTEGER{}, &position, FILE_CURRENT) || position.QuadPart > size.QuadPart) {
        return std::nullopt;
    }
    return InputFile(static_cast<std::uint64_t>(position.QuadPart),
                     static_cast<std::uint64_t>(size.QuadPart - position.QuadPart));
}

std::size_t InputFile::readAt(char* buffer, std::size_t size, std::uint64_t offset) const {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    std::size_t got = 0;
    while (got < size) {
        OVERLAPPED at{};
        at.Offset = static_cast<DWORD>(offset + got);
        at.OffsetHigh = static_cast<DWORD>((offset + got) >> 32);
        DWORD read = 0;
        const auto want = static_cast<DWORD>(std::min<std::size_t>(size - got, DWORD{1} << 30));
        if (!ReadFile(input, buffer + got, want, &read, &at)) {
            const DWORD error = GetLastError();
            if (error == ERROR_HANDLE_EOF) break;
            throw std::system_error(static_cast<int>(error), std::system_category(), "cannot read standard input");
        }
        if (read == 0) break;
        got += read;
    }
    return got;
}

void InputFile::standAt(std::uint64_t offset) const {
    LARGE_INTEGER position{};
    position.QuadPart = static_cast<LONGLONG>(offset);
    SetFilePointerEx(GetStdHandle(STD_INPUT_HANDLE), position, nullptr, FILE_BEGIN);
}
#else
bool inputMayWait() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    // Ready means data, the end of the input or an error that the read will report: none waits.
    return poll(&input, 1, 0) != 1;
}

std::optional<InputFile> InputFile::ofStandardInput() {
    struct stat status {};
    if (fstat(STDIN_FILENO, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    const off_t position = lseek(STDIN_FILENO, 0, SEEK_CUR);
    if (position < 0 || position > status.st_size) return std::nullopt;
    return InputFile(static_cast<std::uint64_t>(position), static_cast<std::uint64_t>(status.st_size - position));
}

std::size_t InputFile::readAt(char* buffer, std::size_t size, std::uint64_t offset) const {
    std::size_t got = 0;
    while (got < size) {
        const ssize_t read = pread(STDIN_FILENO, buffer + got, std::min<std::size_t>(size - got, std::size_t{1} << 30),
                                   static_cast<off_t>(offset + got));
        if (read == 0) break;
        if (read < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "cannot read standard input");
        }
        got += static_cast<std::size_t>(read);
    }
    return got;
}

void InputFile::standAt(std::uint64_t offset) const {
    lseek(STDIN_FILENO, static_cast<off_t>(offset), SEEK_SET);
}
#endif

std::size_t StandardInput::read(char* buffer, std::size_t size) {
    if (!output_.empty() && inputMayWait()) output_.flush();
    return readInput(buffer, size);
}

}  // namespace diradez::cli
