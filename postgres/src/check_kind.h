// The kinds of check the SQL functions take, as `diradez-cli check --kind` does: the identifier
// table's.
#pragma once

#include <string_view>

#include "diradez/identifier_table.h"

namespace diradez::postgres {

// The kind of that name. Throws ParameterError naming the parameter kind for any other text.
const CheckKind& parseCheckKind(std::string_view kind);

}  // namespace diradez::postgres
