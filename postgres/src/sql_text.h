// Reading SQL arguments and making PostgreSQL text values. These calls may raise PostgreSQL
// errors, so they run outside runGuarded; a string_view of a text is trivially destructible and
// may cross it.
#pragma once

#include <string_view>

#include "postgres.h"

namespace diradez::postgres {

// The bytes of a text argument, detoasted.
inline std::string_view textArgument(FunctionCallInfo fcinfo, int argument) {
    const text* value = PG_GETARG_TEXT_PP(argument);
    return {VARDATA_ANY(value), VARSIZE_ANY_EXHDR(value)};
}

// Raises SQLSTATE 22004 (null_value_not_allowed), naming the parameter, when the argument is NULL.
inline void refuseNull(FunctionCallInfo fcinfo, int argument, const char* name) {
    if (PG_ARGISNULL(argument)) {
        ereport(ERROR, (errcode(ERRCODE_NULL_VALUE_NOT_ALLOWED), errmsg("%s: must not be NULL", name)));
    }
}

inline Datum textDatum(std::string_view value) {
    return PointerGetDatum(cstring_to_text_with_len(value.data(), static_cast<int>(value.size())));
}

}  // namespace diradez::postgres
