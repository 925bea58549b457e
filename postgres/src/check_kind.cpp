/*
 * Finds a check's kind by name in the identifier table and answers an unknown name with the
 * accepted ones.
 */
#include "check_kind.h"

#include <string>

#include "boundary.h"
#include "diradez/identifier_table.h"

namespace diradez::postgres {

const CheckKind& parseCheckKind(std::string_view kind) {
    if (const CheckKind* found = findCheckKind(kind)) return *found;
    throw ParameterError("kind: '" + std::string(kind) + "' is not one of " + checkKindNames(", "));
}

}  // namespace diradez::postgres
