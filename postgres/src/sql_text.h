// Reading SQL arguments and making PostgreSQL text values. These calls may raise PostgreSQL
// errors, so they run outside runGuarded; a string_view of a text is trivially destructible and
// may cross it.
#pragma once

#include <cstring>
#include <string_view>

#include "postgres.h"

namespace diradez::postgres {

// A text argument, detoasted, as UTF-8 (the rules' encoding) from the server's encoding. In a
// SQL_ASCII database the bytes are taken as UTF-8, as PostgreSQL's own conversions take them,
// and a text that is not valid UTF-8 is refused, naming the encoding.
inline std::string_view textArgument(FunctionCallInfo fcinfo, int argument) {
    const text* value = PG_GETARG_TEXT_PP(argument);
    const char* bytes = VARDATA_ANY(value);
    const int length = static_cast<int>(VARSIZE_ANY_EXHDR(value));
    const char* utf8 = pg_server_to_any(bytes, length, PG_UTF8);
    // A converted text is a new string, ended by a NUL, which no text holds.
    return {utf8, utf8 == bytes ? static_cast<std::size_t>(length) : std::strlen(utf8)};
}

// Raises SQLSTATE 22004 (null_value_not_allowed), naming the parameter, when the argument is NULL.
inline void refuseNull(FunctionCallInfo fcinfo, int argument, const char* name) {
    if (PG_ARGISNULL(argument)) {
        ereport(ERROR, (errcode(ERRCODE_NULL_VALUE_NOT_ALLOWED), errmsg("%s: must not be NULL", name)));
    }
}

// A text value in the server's encoding from UTF-8; one that the encoding cannot hold raises
// SQLSTATE 22P05 (untranslatable_character), naming the encoding. What the functions make is
// valid UTF-8 (their input was checked on the way in), so a UTF8 server takes it as it is.
inline Datum textDatum(std::string_view value) {
    const int length = static_cast<int>(value.size());
    const char* server =
        GetDatabaseEncoding() == PG_UTF8 ? value.data() : pg_any_to_server(value.data(), length, PG_UTF8);
    const int serverLength = server == value.data() ? length : static_cast<int>(std::strlen(server));
    return PointerGetDatum(cstring_to_text_with_len(server, serverLength));
}

}  // namespace diradez::postgres
