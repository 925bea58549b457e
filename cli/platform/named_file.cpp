/*
 * Opens a file for reading and owns its descriptor until destruction, with one branch for Windows
 * and one for other systems. read() goes on from the descriptor's current position, while readAt()
 * is given the offset to read from. A failure to open or read is thrown as std::system_error with
 * the path in its message.
 */
#include "platform/named_file.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "platform/platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace diradez::cli {
namespace {

// Large enough that a read call is worth its cost, small enough for every platform's size type.
constexpr std::size_t kMaxRead = std::size_t{1} << 30;

// Takes the reason from errno, so it must be called before anything else can change that.
[[noreturn]] void fail(const std::string& path, std::string_view what) {
    throw std::system_error(errno, std::generic_category(), path + ": cannot " + std::string(what));
}

#ifdef _WIN32
// The first call only measures, the second converts. The length is passed explicitly, so no
// closing null is counted: "é.txt" is 6 bytes and becomes 5 wide characters.
std::wstring wide(const std::string& path) {
    const int length = MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), text.data(), length);
    return text;
}
#endif

}  // namespace

NamedFile::NamedFile(const std::string& path) : path_(path) {
#ifdef _WIN32
    // Without _O_BINARY, \r\n would arrive as \n and a Ctrl-Z would end the file.
    descriptor_ = _wopen(wide(path).c_str(), _O_RDONLY | _O_BINARY);
#else
    descriptor_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
#endif
    // Throwing here means the destructor does not run, so it never sees a negative descriptor.
    if (descriptor_ < 0) fail(path, "open it");
}

NamedFile::~NamedFile() {
#ifdef _WIN32
    _close(descriptor_);
#else
    close(descriptor_);
#endif
}

// May return fewer bytes than asked for; 0 for a size above 0 means the end of the file. A read
// interrupted by a signal (EINTR) is tried again.
std::size_t NamedFile::read(char* buffer, std::size_t size) {
    for (;;) {
#ifdef _WIN32
        const int got = _read(descriptor_, buffer, static_cast<unsigned>(std::min(size, kMaxRead)));
#else
        const ssize_t got = ::read(descriptor_, buffer, std::min(size, kMaxRead));
#endif
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) fail(path_, "read it");
    }
}

std::optional<std::uint64_t> NamedFile::regularLength() const {
    return regularFileLength(descriptor_);
}

std::size_t NamedFile::readAt(char* buffer, std::size_t size, std::uint64_t offset) const {
    return readDescriptorAt(descriptor_, buffer, size, offset, path_ + ": cannot read it");
}

// Compares volume or device and file number, so the same file is recognised whatever path led to
// it. A terminal or a pipe as standard output gives false, and so does a query that fails.
bool NamedFile::isStandardOutput() const {
#ifdef _WIN32
    const HANDLE file = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor_));
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    BY_HANDLE_FILE_INFORMATION in{};
    BY_HANDLE_FILE_INFORMATION out{};
    return GetFileType(output) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &in) &&
           GetFileInformationByHandle(output, &out) && in.dwVolumeSerialNumber == out.dwVolumeSerialNumber &&
           in.nFileIndexHigh == out.nFileIndexHigh && in.nFileIndexLow == out.nFileIndexLow;
#else
    struct stat file {};
    struct stat output {};
    return fstat(descriptor_, &file) == 0 && fstat(STDOUT_FILENO, &output) == 0 && S_ISREG(file.st_mode) &&
           file.st_dev == output.st_dev && file.st_ino == output.st_ino;
#endif
}

}  // namespace diradez::cli
