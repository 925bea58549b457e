// diradez_is_valid and diradez_check: the verdicts of `diradez-cli check`, by its checkers.
#include <array>
#include <cstring>
#include <optional>
#include <string_view>

#include "boundary.h"
#include "check_kind.h"
#include "diradez/bulk_check.h"
#include "diradez/check.h"
#include "diradez/integer_conversion.h"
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
};
using CheckRow = std::array<Field, kColumns>;

std::string_view outcomeWord(Outcome outcome) {
    switch (outcome) {
        case Outcome::correct:
            return "correct";
        case Outcome::wrong:
            return "wrong";
        case Outcome::conversionFailed:
            break;
    }
    return "error";
}

// The desktop check's fields; a conversion message goes into messageRoom, which holds it.
void checkAsDesktop(std::string_view id, char* messageRoom, CheckRow& row) {
    const Outcome outcome = desktopChecker().check(id);
    row[kVerdict].set(outcomeWord(outcome));
    if (outcome == Outcome::conversionFailed) {
        const std::string message = conversionMessage(restAfterLetter(id));
        std::memcpy(messageRoom, message.data(), message.size());
        row[kMessage].set({messageRoom, message.size()});
    } else {
        row[kMessage].set(verdictMessage(outcome == Outcome::correct ? Verdict::correct : Verdict::wrong));
    }
}

void checkAsLayouts(std::string_view id, LayoutSet layouts, CheckRow& row) {
    const LayoutJudgement judgement = layoutChecker(layouts).judge(id);
    row[kVerdict].set(judgement.valid() ? "correct" : "wrong");
    if (judgement.layout) row[kKind].set(layoutName(*judgement.layout));
}

CheckRow checkRow(std::string_view id, std::string_view kind, bool explain, char* messageRoom) {
    static_cast<void>(explain);
    CheckRow row{};
    row[kInput].set(id);
    if (const std::optional<LayoutSet> layouts = parseCheckKind(kind)) {
        checkAsLayouts(id, *layouts, row);
    } else {
        checkAsDesktop(id, messageRoom, row);
    }
    return row;
}

// Room for a conversion message of a text's rest: the rest quoted, then a fixed phrase.
std::size_t messageRoomFor(std::string_view id) {
    return id.size() + 64;
}

}  // namespace
}  // namespace diradez::postgres

using namespace diradez::postgres;

extern "C" {

PG_FUNCTION_INFO_V1(diradez_is_valid);
Datum diradez_is_valid(PG_FUNCTION_ARGS) {
    const std::string_view id = textArgument(fcinfo, 0);
    const std::string_view kind = textArgument(fcinfo, 1);
    bool valid = false;
    runGuarded([&] { valid = isValid(id, kind); });
    PG_RETURN_BOOL(valid);
}

PG_FUNCTION_INFO_V1(diradez_check);
Datum diradez_check(PG_FUNCTION_ARGS) {
    const std::string_view id = textArgument(fcinfo, 0);
    const std::string_view kind = textArgument(fcinfo, 1);
    const bool explain = PG_GETARG_BOOL(2);
    TupleDesc columns;
    if (get_call_result_type(fcinfo, nullptr, &columns) != TYPEFUNC_COMPOSITE) {
        ereport(ERROR, (errcode(ERRCODE_FEATURE_NOT_SUPPORTED), errmsg("diradez_check returns a record")));
    }
    char* messageRoom = static_cast<char*>(palloc(messageRoomFor(id)));
    CheckRow row{};
    runGuarded([&] { row = checkRow(id, kind, explain, messageRoom); });
    std::array<Datum, kColumns> values{};
    std::array<bool, kColumns> nulls{};
    for (std::size_t column = 0; column < kColumns; ++column) {
        nulls[column] = row[column].data == nullptr;
        if (!nulls[column]) values[column] = textDatum({row[column].data, row[column].length});
    }
    HeapTuple tuple = heap_form_tuple(BlessTupleDesc(columns), values.data(), nulls.data());
    PG_RETURN_DATUM(HeapTupleGetDatum(tuple));
}

}  // extern "C"
