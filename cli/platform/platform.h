// What differs between Linux and Windows for a console program: binary standard streams, a
// UTF-8 console, UTF-8 arguments, raw reads and writes, and a clock finer than a second.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace diradez::cli {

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

// Reads up to size bytes of standard input; 0 at its end. Throws std::system_error.
std::size_t readInput(char* buffer, std::size_t size);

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

// A seed from the calendar clock at its finest resolution, so two runs within one second differ.
std::uint32_t subSecondSeed();

}  // namespace diradez::cli
