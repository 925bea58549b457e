// diradez_generate: the rows of `diradez-cli generate`, made by the command line's own
// generation, one block of rows at a time, into the result's tuple store, which spills to disk
// beyond work_mem: memory stays the same however many rows are asked for, and a cancel is
// heard after every block.
#include <cstring>

#include "boundary.h"
#include "generate_parameters.h"
#include "generating/generate_numbers.h"
#include "output/output.h"
#include "postgres.h"
#include "sql_text.h"

namespace diradez::postgres {
namespace {

// The result's tuple store and one row's text, made once and refilled for every row.
struct RowStore {
    Tuplestorestate* store;
    TupleDesc columns;
    text* row;
    const char* block;  // the rows to store: whole lines, each one number
    std::size_t blockSize;
};

constexpr std::size_t kMostRowLength = 32;

// Stores the block's rows; raises PostgreSQL errors, so it runs through runPostgres.
void storeBlock(void* context) {
    auto* rows = static_cast<RowStore*>(context);
    CHECK_FOR_INTERRUPTS();
    const char* line = rows->block;
    const char* end = rows->block + rows->blockSize;
    while (line < end) {
        const auto* lineEnd = static_cast<const char*>(std::memchr(line, '\n', static_cast<std::size_t>(end - line)));
        const std::size_t length = static_cast<std::size_t>((lineEnd != nullptr ? lineEnd : end) - line);
        if (length > kMostRowLength) elog(ERROR, "diradez_generate: a row of %zu bytes", length);
        std::memcpy(VARDATA(rows->row), line, length);
        SET_VARSIZE(rows->row, VARHDRSZ + length);
        Datum value = PointerGetDatum(rows->row);
        bool isNull = false;
        tuplestore_putvalues(rows->store, rows->columns, &value, &isNull);
        line += length + 1;
    }
}

void generateInto(const GenerateParameters& parameters, RowStore& rows) {
    const cli::GenerateOptions options = generateOptions(parameters);
    const std::uint32_t seed = generateSeed(parameters);
    cli::Output output(cli::Output::kBlockSize, [&rows](std::string_view block) {
        rows.block = block.data();
        rows.blockSize = block.size();
        runPostgres(storeBlock, &rows);
    });
    cli::generateNumbers(options, seed, output);
    output.flush();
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
    rows.row = static_cast<text*>(palloc(VARHDRSZ + kMostRowLength));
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
