// The kinds of check the SQL functions take, as `diradez-cli check --kind` does.
#pragma once

#include <optional>
#include <string_view>

#include "diradez/layout.h"
#include "diradez/layout_check.h"

namespace diradez::postgres {

// The layouts a kind asks for, or nothing for desktop (the desktop tool's check). Throws
// ParameterError naming the parameter kind for any other text.
std::optional<LayoutSet> parseCheckKind(std::string_view kind);

// The checker of a set of layouts, made once.
const LayoutChecker& layoutChecker(LayoutSet layouts);

}  // namespace diradez::postgres
