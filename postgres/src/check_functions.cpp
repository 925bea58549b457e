// diradez_is_valid and diradez_check: the verdicts of `diradez-cli check`, by the rules' judge.
#include <array>
#include <cstring>
#include <string_view>

#include "boundary.h"
#include "check_kind.h"
#include "diradez/judge.h"
#include "postgres.h"
#include "sql_text.h"

namespace diradez::postgres {
namespace {

bool isValid(std::string_view id, std::string_view kind) {
    return Judge(parseCheckKind(kind)).valid(id);
}

// The columns of diradez_check are the judge's fields, in its order.
constexpr std::size_t kColumns = kCheckFieldCount;
constexpr auto kSeventhDigitCase = static_cast<std::size_t>(CheckField::seventhDigitCase);

// A column's text; data is nullptr for NULL. Left uninitialised until checkRow sets it: zeroing
// a row twice a call showed in diradez_check's own time.
struct Field {
    const char* data;
    std::size_t length;
};
using CheckRow = std::array<Field, kColumns>;

// Sets every column of row; a conversion message goes into messageRoom, which holds it.
void checkRow(std::string_view id, std::string_view kind, bool explain, char* messageRoom, CheckRow& row) {
    const CheckAnswer answer = Judge(parseCheckKind(kind)).answer(id, explain);
    for (std::size_t column = 0; column < kColumns; ++column) {
        std::string_view words = answer.words(static_cast<CheckField>(column));
        // An empty input is still the text checked; any other field without words is NULL.
        if (words.empty() && column != static_cast<std::size_t>(CheckField::input)) {
            row[column] = {nullptr, 0};
            continue;
        }
        if (column == static_cast<std::size_t>(CheckField::message)) {
            std::memcpy(messageRoom, words.data(), words.size());
            words = {messageRoom, words.size()};
        }
        row[column] = {words.data(), words.size()};
    }
}

// Room for a conversion message of a text's rest: at most the rest quoted with "...", then a
// fixed phrase.
std::size_t messageRoomFor(std::string_view id) {
    return id.size() + 64;
}

// What diradez_check keeps in fn_extra for the rows of one call site: its columns, looked up and
// blessed once (doing it for every row cost more than the check), and room for a conversion
// message that every row reuses (a palloc per row cost a twentieth of the check).
struct CallSite {
    TupleDesc columns;
    char* messageRoom;
    std::size_t roomSize;
};

CallSite& callSite(FunctionCallInfo fcinfo) {
    if (fcinfo->flinfo->fn_extra != nullptr) return *static_cast<CallSite*>(fcinfo->flinfo->fn_extra);
    TupleDesc columns;
    if (get_call_result_type(fcinfo, nullptr, &columns) != TYPEFUNC_COMPOSITE) {
        ereport(ERROR, (errcode(ERRCODE_FEATURE_NOT_SUPPORTED), errmsg("diradez_check returns a record")));
    }
    const MemoryContext before = MemoryContextSwitchTo(fcinfo->flinfo->fn_mcxt);
    auto* site = static_cast<CallSite*>(palloc0(sizeof(CallSite)));
    site->columns = BlessTupleDesc(CreateTupleDescCopy(columns));
    MemoryContextSwitchTo(before);
    fcinfo->flinfo->fn_extra = site;
    return *site;
}

// The call site's message room, grown to hold size bytes.
char* growMessageRoom(FunctionCallInfo fcinfo, CallSite& site, std::size_t size) {
    if (size > site.roomSize) {
        if (site.messageRoom != nullptr) pfree(site.messageRoom);
        site.messageRoom = static_cast<char*>(MemoryContextAlloc(fcinfo->flinfo->fn_mcxt, size));
        site.roomSize = size;
    }
    return site.messageRoom;
}

// The row's fields as text values for heap_form_tuple, which copies them. In a UTF8 database
// (the usual one) they are laid out in one allocation, not one each: per row, that cost more
// than the check.
void setColumnValues(const CheckRow& row, std::array<Datum, kColumns>& values, std::array<bool, kColumns>& nulls) {
    for (std::size_t column = 0; column < kColumns; ++column)
        nulls[column] = row[column].data == nullptr;
    // The one boolean column: its words are "true" or "false".
    if (!nulls[kSeventhDigitCase]) values[kSeventhDigitCase] = BoolGetDatum(row[kSeventhDigitCase].data[0] == 't');
    if (GetDatabaseEncoding() != PG_UTF8) {
        for (std::size_t column = 0; column < kColumns; ++column)
            if (!nulls[column] && column != kSeventhDigitCase)
                values[column] = textDatum({row[column].data, row[column].length});
        return;
    }
    std::size_t size = 0;
    for (std::size_t column = 0; column < kColumns; ++column)
        if (!nulls[column] && column != kSeventhDigitCase) size += INTALIGN(VARHDRSZ + row[column].length);
    char* room = static_cast<char*>(palloc(size));
    for (std::size_t column = 0; column < kColumns; ++column) {
        if (nulls[column] || column == kSeventhDigitCase) continue;
        auto* value = reinterpret_cast<text*>(room);
        SET_VARSIZE(value, VARHDRSZ + row[column].length);
        std::memcpy(VARDATA(value), row[column].data, row[column].length);
        values[column] = PointerGetDatum(value);
        room += INTALIGN(VARHDRSZ + row[column].length);
    }
}

}  // namespace
}  // namespace diradez::postgres

using namespace diradez::postgres;

extern "C" {

PG_FUNCTION_INFO_V1(diradez_is_valid);
Datum diradez_is_valid(PG_FUNCTION_ARGS) {
    // A NULL kind is refused: in a constraint over a kind column it would let any text through.
    refuseNull(fcinfo, 1, "kind");
    if (PG_ARGISNULL(0)) PG_RETURN_NULL();
    const std::string_view id = textArgument(fcinfo, 0);
    const std::string_view kind = textArgument(fcinfo, 1);
    bool valid = false;
    runGuarded([&] { valid = isValid(id, kind); });
    PG_RETURN_BOOL(valid);
}

PG_FUNCTION_INFO_V1(diradez_check);
Datum diradez_check(PG_FUNCTION_ARGS) {
    refuseNull(fcinfo, 1, "kind");
    refuseNull(fcinfo, 2, "explain");
    if (PG_ARGISNULL(0)) PG_RETURN_NULL();
    const std::string_view id = textArgument(fcinfo, 0);
    const std::string_view kind = textArgument(fcinfo, 1);
    const bool explain = PG_GETARG_BOOL(2);
    CallSite& site = callSite(fcinfo);
    char* room = growMessageRoom(fcinfo, site, messageRoomFor(id));
    CheckRow row;
    runGuarded([&] { checkRow(id, kind, explain, room, row); });
    std::array<Datum, kColumns> values{};
    std::array<bool, kColumns> nulls{};
    setColumnValues(row, values, nulls);
    HeapTuple tuple = heap_form_tuple(site.columns, values.data(), nulls.data());
    PG_RETURN_DATUM(HeapTupleGetDatum(tuple));
}

}  // extern "C"
