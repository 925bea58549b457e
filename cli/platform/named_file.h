// A file named on the command line, open for reading from its start: closed when dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace diradez::cli {

class NamedFile {
public:
    // Opens the file at a UTF-8 path. Throws std::system_error naming the path.
    explicit NamedFile(const std::string& path);
    ~NamedFile();
    NamedFile(const NamedFile&) = delete;
    NamedFile& operator=(const NamedFile&) = delete;

    // Up to size bytes; 0 at the end. Throws std::system_error naming the path.
    std::size_t read(char* buffer, std::size_t size);

    // The file's length when it is a regular file, which readAt reads at any place; nothing
    // for a pipe or a device, which only read reads.
    std::optional<std::uint64_t> regularLength() const;

    // Up to size bytes of a regular file from offset; fewer only at its end. Any thread may
    // read at once. Throws std::system_error naming the path.
    std::size_t readAt(char* buffer, std::size_t size, std::uint64_t offset) const;

    // Whether standard output writes to this very file: reading it would read the output.
    bool isStandardOutput() const;

private:
    std::string path_;
    int descriptor_;
};

}  // namespace diradez::cli
