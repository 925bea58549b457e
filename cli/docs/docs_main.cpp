// diradez-cli-docs: writes diradez-cli's man page and bash completion from their templates and
// the program's tables, at build time, so that both say what --help says. Not installed.
// Usage: diradez-cli-docs man|completion TEMPLATE OUTPUT
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "docs/bash_completion.h"
#include "docs/man_page.h"
#include "commands/program_table.h"

namespace {

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace diradez::cli;
    const std::string_view what = argc == 4 ? argv[1] : "";
    if (what != "man" && what != "completion") {
        std::cerr << "usage: diradez-cli-docs man|completion TEMPLATE OUTPUT\n";
        return 2;
    }
    try {
        const std::string text = readFile(argv[2]);
        writeFile(argv[3], what == "man" ? manPage(text, programTable()) : bashCompletion(text, programTable()));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "diradez-cli-docs: " << error.what() << "\n";
        return 1;
    }
}
