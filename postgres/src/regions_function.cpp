// diradez_regions: the rows of `diradez-cli regions`, from the rules library's region table.
#include <array>
#include <string_view>

#include "boundary.h"
#include "diradez/region.h"
#include "postgres.h"
#include "sql_text.h"

namespace diradez::postgres {
namespace {

// Each member is trivially destructible, so an array of rows may be live when a PostgreSQL error
// jumps out of the function.
struct RegionRow {
    std::string_view name;
    char letter;
    std::array<char, 2> code;
};

// Calls nothing of the server's, so it can run inside runGuarded. The two digits of a code are
// numbers in the table: tens 1 and units 0 become the characters '1' and '0'.
std::array<RegionRow, kRegionCount> regionRows() {
    std::array<RegionRow, kRegionCount> rows{};
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Region& region = regionTable()[index];
        rows[index] = {region.listText,
                       region.letter,
                       {static_cast<char>('0' + region.code.tens), static_cast<char>('0' + region.code.units)}};
    }
    return rows;
}

}  // namespace
}  // namespace diradez::postgres

using namespace diradez::postgres;

extern "C" {

PG_FUNCTION_INFO_V1(diradez_regions);
Datum diradez_regions(PG_FUNCTION_ARGS) {
    std::array<RegionRow, diradez::kRegionCount> rows{};
    runGuarded([&] { rows = regionRows(); });
    // This and the calls below can raise a PostgreSQL error, so they come after the guarded block.
    // It sets up the tuplestore and row descriptor that the loop fills.
    InitMaterializedSRF(fcinfo, 0);
    auto* result = reinterpret_cast<ReturnSetInfo*>(fcinfo->resultinfo);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        Datum values[] = {
            Int32GetDatum(static_cast<int32>(index)),
            textDatum(rows[index].name),
            textDatum({&rows[index].letter, 1}),
            textDatum({rows[index].code.data(), rows[index].code.size()}),
        };
        bool nulls[std::size(values)] = {};
        tuplestore_putvalues(result->setResult, result->setDesc, values, nulls);
    }
    // The rows travel in the tuplestore, so the returned Datum carries nothing.
    return Datum(0);
}

}  // extern "C"
