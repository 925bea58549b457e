#include "diradez/code_fault.h"

#include <stdexcept>
#include <string>

namespace diradez {

std::string_view codeFaultName(CodeFault fault) {
    switch (fault) {
        case CodeFault::none:
            return {};
        case CodeFault::length:
            return "length";
        case CodeFault::prefix:
            return "prefix";
        case CodeFault::character:
            return "character";
        case CodeFault::nonDigit:
            return "non-digit";
        case CodeFault::checksum:
            return "checksum";
    }
    throw std::invalid_argument("fault: " + std::to_string(static_cast<int>(fault)) + " is not a code fault");
}

}  // namespace diradez
