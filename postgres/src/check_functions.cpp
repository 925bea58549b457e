// diradez_is_valid and diradez_check: the verdicts of `diradez-cli check`, by its checkers.
#include <array>
#include <cstring>
#include <optional>
#include <string_view>

#include "boundary.h"
#include "check_kind.h"
#include "diradez/bulk_check.h"
#include "diradez/check.h"
#include "diradez/explanation.h"
#include "diradez/integer_conversion.h"
#include "diradez/layout_check.h"
#include "postgres.h"
#include "sql_text.h"

namespace diradez::postgres {
namespace {

const BulkChecker& desktopChecker() {
    static const BulkChecker checker;
    return checker;
}

bool isValid(std::string_view id, std::string_view kind) {
    const std::optional<LayoutSet> layouts = parseCheckKind(kind);
    if (!layouts) return desktopChecker().check(id) == Outcome::correct;
    return layoutChecker(*layouts).judge(id).valid();
}

// The columns of diradez_check, in its order; a field left without data is NULL.
enum : std::size_t { kInput, kVerdict, kMessage, kKind, kRegion, kSex, kReason, kPositionTwo, kPositionThree, kColumns };

struct Field {
    const char* data = nullptr;
    std::size_t length = 0;

    void set(std::string_view value) {
        data = value.data();
        length = value.size();
    }

    // An explanation's words; none (empty) stays NULL, as the command line's JSON has null.
    void setWords(std::string_view words) {
        if (!words.empty()) set(words);
    }
};
using CheckRow = std::array<Field, kColumns>;

// The desktop check's fields; a conversion message goes into messageRoom, which holds it. A
// long rest is quoted as the command line quotes it, which reads a line in pieces.
void checkAsDesktop(std::string_view id, bool explain, char* messageRoom, CheckRow& row) {
    const Outcome outcome = desktopChecker().check(id);
    row[kVerdict].set(outcomeWord(outcome));
    if (outcome == Outcome::conversionFailed) {
        const std::string_view rest = restAfterLetter(id);
        const std::string message = conversionMessage(quotedRest(rest, rest.size()));
        std::memcpy(messageRoom, message.data(), message.size());
        row[kMessage].set({messageRoom, message.size()});
    } else {
        row[kMessage].set(verdictMessage(outcome == Outcome::correct ? Verdict::correct : Verdict::wrong));
    }
    if (!explain) return;
    const DesktopExplanation explanation = explainDesktop(id);
    row[kRegion].setWords(regionWord(explanation.region));
    row[kPositionTwo].setWords(explanationWord(explanation.position2));
}

void checkAsLayouts(std::string_view id, LayoutSet layouts, bool explain, CheckRow& row) {
    const LayoutJudgement judgement = layoutChecker(layouts).judge(id);
    row[kVerdict].set(judgement.valid() ? "correct" : "wrong");
    if (judgement.layout) row[kKind].set(layoutName(*judgement.layout));
    if (!explain) return;
    const LayoutExplanation explanation = explainLayout(id);
    row[kRegion].setWords(regionWord(explanation.region));
    row[kSex].setWords(explanationWord(explanation.sex));
    row[kReason].setWords(faultName(judgement.fault));
    row[kPositionTwo].setWords(explanationWord(explanation.position2));
    row[kPositionThree].setWords(explanationWord(explanation.position3));
}

CheckRow checkRow(std::string_view id, std::string_view kind, bool explain, char* messageRoom) {
    CheckRow row{};
    row[kInput].set(id);
    if (const std::optional<LayoutSet> layouts = parseCheckKind(kind)) {
        checkAsLayouts(id, *layouts, explain, row);
    } else {
        checkAsDesktop(id, explain, messageRoom, row);
    }
    return row;
}

// Room for a conversion message of a text's rest: at most the rest quoted with "...", then a
// fixed phrase.
std::size_t messageRoomFor(std::string_view id) {
    return id.size() + 64;
}

// diradez_check's columns, looked up and blessed once per call site and kept in fn_extra: doing
// it for every row cost more than the check.
TupleDesc resultColumns(FunctionCallInfo fcinfo) {
    if (fcinfo->flinfo->fn_extra != nullptr) return static_cast<TupleDesc>(fcinfo->flinfo->fn_extra);
    TupleDesc columns;
    if (get_call_result_type(fcinfo, nullptr, &columns) != TYPEFUNC_COMPOSITE) {
        ereport(ERROR, (errcode(ERRCODE_FEATURE_NOT_SUPPORTED), errmsg("diradez_check returns a record")));
    }
    const MemoryContext before = MemoryContextSwitchTo(fcinfo->flinfo->fn_mcxt);
    columns = BlessTupleDesc(CreateTupleDescCopy(columns));
    MemoryContextSwitchTo(before);
    fcinfo->flinfo->fn_extra = columns;
    return columns;
}

// The row's fields as text values for heap_form_tuple, which copies them. In a UTF8 database
// (the usual one) they are laid out in one allocation, not one each: per row, that cost more
// than the check.
void setColumnValues(const CheckRow& row, std::array<Datum, kColumns>& values, std::array<bool, kColumns>& nulls) {
    for (std::size_t column = 0; column < kColumns; ++column)
        nulls[column] = row[column].data == nullptr;
    if (GetDatabaseEncoding() != PG_UTF8) {
        for (std::size_t column = 0; column < kColumns; ++column)
            if (!nulls[column]) values[column] = textDatum({row[column].data, row[column].length});
        return;
    }
    std::size_t size = 0;
    for (const Field& field : row)
        if (field.data != nullptr) size += INTALIGN(VARHDRSZ + field.length);
    char* room = static_cast<char*>(palloc(size));
    for (std::size_t column = 0; column < kColumns; ++column) {
        if (nulls[column]) continue;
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
    const TupleDesc columns = resultColumns(fcinfo);
    char* messageRoom = static_cast<char*>(palloc(messageRoomFor(id)));
    CheckRow row{};
    runGuarded([&] { row = checkRow(id, kind, explain, messageRoom); });
    std::array<Datum, kColumns> values{};
    std::array<bool, kColumns> nulls{};
    setColumnValues(row, values, nulls);
    HeapTuple tuple = heap_form_tuple(columns, values.data(), nulls.data());
    PG_RETURN_DATUM(HeapTupleGetDatum(tuple));
}

}  // extern "C"
