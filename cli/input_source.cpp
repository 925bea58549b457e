#include "input_source.h"

#include "platform.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <poll.h>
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
#else
bool inputMayWait() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    // Ready means data, the end of the input or an error that the read will report: none waits.
    return poll(&input, 1, 0) != 1;
}
#endif

std::size_t StandardInput::read(char* buffer, std::size_t size) {
    if (!output_.empty() && inputMayWait()) output_.flush();
    return readInput(buffer, size);
}

}  // namespace diradez::cli
