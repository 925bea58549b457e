// What differs between Linux and Windows for a console program, and the only place that
// does: binary standard streams, terminals and consoles, UTF-8 arguments, raw reads and
// writes, standard input as a file (whether it is one, where it stands, reads at a place),
// and a clock finer than a second.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace diradez::cli {

// Terminals and consoles: what a program must know or set up for a person at a terminal
// belongs here, beside the console session.

// For the life of the program: standard input and output in binary mode, so \n stays \n, and
// a console, if there is one, showing UTF-8; the console's code page is put back at the end.
class ConsoleSession {
public:
    ConsoleSession();
    ~ConsoleSession();
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;

private:
    unsigned previousCodePage_ = 0;
};

// The program's arguments after its name, as UTF-8 (on Windows taken from the wide command line).
std::vector<std::string> utf8Arguments(int argc, char** argv);

enum class Stream { output, error };

// Reads up to size bytes of standard input; 0 at its end. A Windows console is read as UTF-16,
// whatever its code page, and its text handed on as UTF-8, so typed text reads as a pipe's
// would; there a line that starts with Ctrl+Z ends the input. Throws std::system_error.
std::size_t readInput(char* buffer, std::size_t size);

// Whether a read of standard input may have to wait for more: a terminal, or a pipe with
// nothing in it yet. A file, or a pipe that holds data or has ended, answers at once.
bool inputMayWait();

// Standard input that is a regular file: where it stands and how long the file is, both
// counted from the start of the file.
struct RegularInput {
    std::uint64_t position = 0;
    std::uint64_t size = 0;
};

// Nothing when standard input is not a regular file, or where it stands cannot be told.
std::optional<RegularInput> regularStandardInput();

// Where standard input stands now in its file; 0 when that cannot be told.
std::uint64_t standardInputPosition();

// Up to size bytes of standard input, a regular file, from offset (counted from the start of
// the file); fewer only at the file's end. Any thread may read at once. Throws
// std::system_error.
std::size_t readStandardInputAt(char* buffer, std::size_t size, std::uint64_t offset);

// The length of the regular file open as descriptor (a C runtime descriptor); nothing when
// it is no regular file.
std::optional<std::uint64_t> regularFileLength(int descriptor);

// Up to size bytes of the regular file open as descriptor, from offset; fewer only at the
// file's end. Any thread may read at once. Throws std::system_error with the failure's words.
std::size_t readDescriptorAt(int descriptor,
                             char* buffer,
                             std::size_t size,
                             std::uint64_t offset,
                             const std::string& failure);

// Leaves standard input, a regular file, standing at offset. Throws std::system_error.
void setStandardInputPosition(std::uint64_t offset);

// Whether standard input and standard output are one regular file, which a run that reads all
// its input would read its own output from, without end.
bool inputIsOutput();

// The value of an environment variable, as UTF-8 (on Windows read as UTF-16); nothing when unset.
std::optional<std::string> environmentVariable(const std::string& name);

// Writes every byte. Throws std::system_error.
void writeAll(Stream stream, std::string_view bytes);

// Whether the stream goes to a terminal (on Windows, a console).
bool isTerminal(Stream stream);

// Whether standard output and standard error go to the same terminal, where lines written to
// one land among those of the other.
bool shareATerminal();

// The width in columns of the terminal the stream goes to; nothing when it is none or does
// not say.
std::optional<int> terminalColumns(Stream stream);

}  // namespace diradez::cli
