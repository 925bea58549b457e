// diradez_generate: the numbers of `diradez-cli generate`, made by the numbers library a block
// of rows at a time into the result's tuple store, which spills to disk beyond work_mem: memory
// stays the same however many rows are asked for, and a cancel is heard after every block.
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#include "boundary.h"
#include "diradez/numbers/generate_numbers.h"
#include "diradez/numbers/text_sink.h"
#include "generate_parameters.h"
#include "postgres.h"
#include "sql_text.h"

namespace diradez::postgres {
namespace {

// Rows stored at a time.
constexpr std::size_t kBlockRows = 4096;

// The result's tuple store and one row's text, made once and refilled for every row.
struct RowStore {
    Tuplestorestate* store;
    TupleDesc columns;
    text* row;
};

void storeBlock(void* context);

// The numbers made and not yet stored, written straight into their places here.
struct PendingRows {
    RowStore* rows;
    std::array<std::array<char, numbers::kLongestText>, kBlockRows> texts;
    std::array<std::uint8_t, kBlockRows> lengths;
    std::size_t count = 0;

    char* room() { return texts[count].data(); }
    void wrote(std::size_t length) {
        lengths[count] = static_cast<std::uint8_t>(length);
        if (++count == kBlockRows) store();
    }
    // Storing raises PostgreSQL's errors, so it runs through runPostgres.
    void store() {
        runPostgres(storeBlock, this);
        count = 0;
    }
};

void storeBlock(void* context) {
    const auto* pending = static_cast<const PendingRows*>(context);
    RowStore& rows = *pending->rows;
    CHECK_FOR_INTERRUPTS();
    for (std::size_t i = 0; i < pending->count; ++i) {
        std::memcpy(VARDATA(rows.row), pending->texts[i].data(), pending->lengths[i]);
        SET_VARSIZE(rows.row, VARHDRSZ + pending->lengths[i]);
        Datum value = PointerGetDatum(rows.row);
        bool isNull = false;
        tuplestore_putvalues(rows.store, rows.columns, &value, &isNull);
    }
}

void generateInto(const GenerateParameters& parameters, RowStore& rows) {
    const numbers::GenerateOptions options = generateOptions(parameters);
    const std::uint32_t seed = generateSeed(parameters);
    const auto pending = std::make_unique<PendingRows>();
    pending->rows = &rows;
    numbers::TextSink sink(options.kind, *pending);
    numbers::generateNumbers(sink, options, seed);
    pending->store();
}

// A NULL in any parameter but seed is refused.
GenerateParameters readParameters(FunctionCallInfo fcinfo) {
    refuseNull(fcinfo, 0, "count");
    refuseNull(fcinfo, 1, "kind");
    refuseNull(fcinfo, 2, "region");
    refuseNull(fcinfo, 3, "sex");
    refuseNull(fcinfo, 5, "unique_numbers");
    GenerateParameters parameters;
    parameters.count = PG_GETARG_INT64(0);
    parameters.kind = textArgument(fcinfo, 1);
    parameters.region = textArgument(fcinfo, 2);
    parameters.sex = textArgument(fcinfo, 3);
    if (!PG_ARGISNULL(4)) parameters.seed = PG_GETARG_INT64(4);
    parameters.unique = PG_GETARG_BOOL(5);
    return parameters;
}

// The tuple store of a one-column text result, handed to the caller in materialize mode.
RowStore startResult(FunctionCallInfo fcinfo) {
    auto* result = reinterpret_cast<ReturnSetInfo*>(fcinfo->resultinfo);
    if (result == nullptr || !IsA(result, ReturnSetInfo) || (result->allowedModes & SFRM_Materialize) == 0) {
        ereport(ERROR, (errcode(ERRCODE_FEATURE_NOT_SUPPORTED),
                        errmsg("diradez_generate: set-valued function called in a context that cannot take a set")));
    }
    const MemoryContext before = MemoryContextSwitchTo(result->econtext->ecxt_per_query_memory);
    RowStore rows{};
    rows.columns = CreateTemplateTupleDesc(1);
    TupleDescInitEntry(rows.columns, 1, "id", TEXTOID, -1, 0);
    rows.store = tuplestore_begin_heap((result->allowedModes & SFRM_Materialize_Random) != 0, false, work_mem);
    MemoryContextSwitchTo(before);
    rows.row = static_cast<text*>(palloc(VARHDRSZ + numbers::kLongestText));
    result->returnMode = SFRM_Materialize;
    result->setResult = rows.store;
    result->setDesc = rows.columns;
    return rows;
}

}  // namespace
}  // namespace diradez::postgres

using namespace diradez::postgres;

extern "C" {

PG_FUNCTION_INFO_V1(diradez_generate);
Datum diradez_generate(PG_FUNCTION_ARGS) {
    const GenerateParameters parameters = readParameters(fcinfo);
    RowStore rows = startResult(fcinfo);
    runGuarded([&] { generateInto(parameters, rows); });
    return Datum(0);
}

}  // extern "C"
