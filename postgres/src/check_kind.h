// The kinds of check the SQL functions take, as `diradez-cli check --kind` does: the identifier
// table's.
#pragma once

#include <optional>
#include <string_view>

#include "diradez/layout.h"

namespace diradez::postgres {

// The layouts a kind asks for, or nothing for desktop (the desktop tool's check). Throws
// ParameterError naming the parameter kind for any other text.
std::optional<LayoutSet> parseCheckKind(std::string_view kind);

}  // namespace diradez::postgres
