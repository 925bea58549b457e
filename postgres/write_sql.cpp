// write-sql: writes the extension's SQL script from its template at build time, with the kinds
// of check named as the identifier table names them, so its documentation says what the
// functions take. Not installed. Usage: write-sql TEMPLATE OUTPUT
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "diradez/identifier_table.h"

namespace {

// The kinds after desktop, which the script describes on its own: "national, ..., resident or any".
std::string otherKinds() {
    std::string text;
    const auto kinds = diradez::checkKinds();
    for (std::size_t i = 1; i < kinds.size(); ++i) {
        if (i > 1) text += i + 1 == kinds.size() ? " or " : ", ";
        text += kinds[i].name;
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: write-sql TEMPLATE OUTPUT\n";
        return 2;
    }
    constexpr std::string_view kMarker = "{other-kinds}";
    std::ifstream in(argv[1], std::ios::binary);
    std::ostringstream read;
    read << in.rdbuf();
    std::string script = read.str();
    const std::size_t at = script.find(kMarker);
    if (!in || at == std::string::npos) {
        std::cerr << "write-sql: cannot read " << argv[1] << ", or it has no " << kMarker << "\n";
        return 1;
    }
    script.replace(at, kMarker.size(), otherKinds());
    std::ofstream out(argv[2], std::ios::binary);
    out << script;
    out.close();
    if (!out) {
        std::cerr << "write-sql: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
