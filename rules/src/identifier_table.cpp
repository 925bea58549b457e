#include "diradez/identifier_table.h"

#include <vector>

namespace diradez {
namespace {

// The rows of a group, as bits.
unsigned rowsOf(unsigned group) {
    unsigned rows = 0;
    for (int row = 0; row < kIdentifierCount; ++row) {
        if (group == 0 || (kIdentifierRows[row].groups & group) != 0) rows |= 1u << row;
    }
    return rows;
}

std::vector<CheckKind> makeCheckKinds() {
    std::vector<CheckKind> kinds{
        {"desktop",
         "exactly the desktop tool's Check button (the rest after the letter must convert to an integer, else the "
         "verdict is error with the conversion message), which calls a text correct only when it is a letter "
         "followed by exactly nine decimal digits: A$75BCD15, A\u00a0123456789 and A+123456789 are wrong, though "
         "their rest converts to 123456789",
         std::nullopt},
    };
    for (int row = 0; row < kIdentifierCount; ++row)
        kinds.push_back({kIdentifierRows[row].name, kIdentifierRows[row].summary, 1u << row});
    kinds.push_back({"resident", "either resident certificate layout", rowsOf(kResidentGroup)});
    kinds.push_back({"any", "any of the layouts", rowsOf(kNoGroup)});
    return kinds;
}

template <typename List>
std::string joined(const List& list, std::string_view separator) {
    std::string text;
    for (const auto& entry : list) {
        if (!text.empty()) text += separator;
        text += entry.name;
    }
    return text;
}

}  // namespace

std::span<const CheckKind> checkKinds() {
    static const std::vector<CheckKind> kinds = makeCheckKinds();
    return kinds;
}

const CheckKind* findCheckKind(std::string_view name) {
    for (const CheckKind& kind : checkKinds()) {
        if (kind.name == name) return &kind;
    }
    return nullptr;
}

std::optional<int> findIdentifier(std::string_view name) {
    for (int row = 0; row < kIdentifierCount; ++row) {
        if (kIdentifierRows[row].name == name) return row;
    }
    return std::nullopt;
}

std::string checkKindNames(std::string_view separator) {
    return joined(checkKinds(), separator);
}

std::string identifierNames(std::string_view separator) {
    return joined(kIdentifierRows, separator);
}

}  // namespace diradez
