// diradez_find and diradez_mask: `diradez-cli find` and `diradez-cli mask` over one text, by the
// rules' scanner: where valid identifiers stand in it, and a copy with each one starred or
// replaced by its keyed stand-in.
#include <cstdint>
#include <cstring>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

#include "boundary.h"
#include "diradez/hmac_sha256.h"
#include "diradez/identifier_scanner.h"
#include "diradez/stand_in.h"
#include "postgres.h"
#include "sql_text.h"

namespace diradez::postgres {
namespace {

// The kinds of a comma list, as find's and mask's --kind take it.
ScanKinds parseScanKinds(std::string_view kind) {
    try {
        return scanKindsOf(kind);
    } catch (const std::invalid_argument& error) {
        throw ParameterError("kind: " + std::string(error.what()));
    }
}

// One row of diradez_find, stored through runPostgres: the tuple store raises PostgreSQL errors.
struct FoundRows {
    Tuplestorestate* store;
    TupleDesc columns;
    bool countsBytes;  // SQL_ASCII: the server's positions are bytes
    // The row to store.
    std::int32_t position;
    std::string_view number;
    std::string_view kind;
};

void storeFoundRow(void* context) {
    auto* rows = static_cast<FoundRows*>(context);
    CHECK_FOR_INTERRUPTS();
    Datum values[] = {
        Int32GetDatum(rows->position),
        Int32GetDatum(static_cast<int32>(rows->number.size())),
        textDatum(rows->kind),
        textDatum(rows->number),
    };
    bool nulls[std::size(values)] = {};
    tuplestore_putvalues(rows->store, rows->columns, values, nulls);
}

// Stores each identifier found with its position in characters from 1, counted as it goes.
class FoundRowSink final : public FoundSink {
public:
    FoundRowSink(std::string_view scanned, FoundRows& rows) : scanned_(scanned), rows_(rows) {}

    void found(const FoundIdentifier& identifier) override {
        const auto start = static_cast<std::size_t>(identifier.start);
        if (rows_.countsBytes) {
            characters_ = start;
        } else {
            // A character is counted at its first byte: any byte but a UTF-8 continuation byte.
            for (; counted_ < start; ++counted_)
                if ((static_cast<unsigned char>(scanned_[counted_]) & 0xC0) != 0x80) ++characters_;
        }
        rows_.position = static_cast<std::int32_t>(characters_ + 1);
        rows_.number = identifier.text;
        rows_.kind = identifier.kind->name;
        runPostgres(storeFoundRow, &rows_);
    }

private:
    std::string_view scanned_;
    FoundRows& rows_;
    std::size_t counted_ = 0;     // bytes whose characters are counted
    std::size_t characters_ = 0;  // characters before counted_
};

void findInto(std::string_view scanned, std::string_view kind, FoundRows& rows) {
    FoundRowSink sink(scanned, rows);
    IdentifierScanner(parseScanKinds(kind)).scan(scanned, 0, 0, true, sink);
}

// The materialized result of diradez_find, its columns as the SQL declaration has them.
FoundRows startFoundRows(FunctionCallInfo fcinfo) {
    InitMaterializedSRF(fcinfo, 0);
    auto* result = reinterpret_cast<ReturnSetInfo*>(fcinfo->resultinfo);
    FoundRows rows{};
    rows.store = result->setResult;
    rows.columns = result->setDesc;
    rows.countsBytes = GetDatabaseEncoding() == PG_SQL_ASCII;
    return rows;
}

enum class Replacement { stars, standIns };

Replacement parseReplacement(std::string_view name) {
    if (name == "stars") return Replacement::stars;
    if (name == "stand-ins") return Replacement::standIns;
    throw ParameterError("replace_with: '" + std::string(name) + "' is not one of stars, stand-ins");
}

// Overwrites each identifier in masked (a copy of the text) by its replacement, which has its
// length: identifiers are ASCII, and a stand-in has its original's layout.
class MaskingSink final : public FoundSink {
public:
    MaskingSink(char* masked, const KeyedHash* hash) : masked_(masked), hash_(hash) {}

    void found(const FoundIdentifier& identifier) override {
        char* at = masked_ + identifier.start;
        const std::string standIn =
            hash_ ? standInOf(identifier.text, *identifier.kind, *hash_) : starredIdentifier(identifier.text);
        if (standIn.size() != identifier.text.size())
            throw std::logic_error("a stand-in of " + std::to_string(standIn.size()) + " characters for one of " +
                                   std::to_string(identifier.text.size()));
        std::memcpy(at, standIn.data(), standIn.size());
    }

private:
    char* masked_;
    const KeyedHash* hash_;
};

// The parameters of diradez_mask, read outside the guard; key is NULL when not given.
struct MaskParameters {
    std::string_view text;
    std::string_view replaceWith;
    const char* key;
    std::size_t keyLength;
    std::string_view kind;
};

void maskInto(const MaskParameters& parameters, char* masked) {
    const ScanKinds kinds = parseScanKinds(parameters.kind);
    const IdentifierScanner scanner(kinds);
    if (parseReplacement(parameters.replaceWith) == Replacement::stars) {
        MaskingSink sink(masked, nullptr);
        scanner.scan(parameters.text, 0, 0, true, sink);
        return;
    }
    if (parameters.key == nullptr)
        throw ParameterError("key: replace_with => 'stand-ins' needs a key (bytea) of at least " +
                             std::to_string(kShortestStandInKey) + " bytes");
    if (parameters.keyLength < kShortestStandInKey)
        throw ParameterError("key: the key has " + std::to_string(parameters.keyLength) +
                             " bytes; stand-ins need at least " + std::to_string(kShortestStandInKey));
    const HmacSha256 hash(std::string(parameters.key, parameters.keyLength));
    MaskingSink sink(masked, &hash);
    scanner.scan(parameters.text, 0, 0, true, sink);
}

}  // namespace
}  // namespace diradez::postgres

using namespace diradez::postgres;

extern "C" {

PG_FUNCTION_INFO_V1(diradez_find);
Datum diradez_find(PG_FUNCTION_ARGS) {
    refuseNull(fcinfo, 1, "kind");
    FoundRows rows = startFoundRows(fcinfo);
    // A NULL text holds no identifier: no rows.
    if (PG_ARGISNULL(0)) return Datum(0);
    const std::string_view scanned = textArgument(fcinfo, 0);
    const std::string_view kind = textArgument(fcinfo, 1);
    runGuarded([&] { findInto(scanned, kind, rows); });
    return Datum(0);
}

PG_FUNCTION_INFO_V1(diradez_mask);
Datum diradez_mask(PG_FUNCTION_ARGS) {
    refuseNull(fcinfo, 1, "replace_with");
    refuseNull(fcinfo, 3, "kind");
    if (PG_ARGISNULL(0)) PG_RETURN_NULL();
    MaskParameters parameters{};
    parameters.text = textArgument(fcinfo, 0);
    parameters.replaceWith = textArgument(fcinfo, 1);
    if (!PG_ARGISNULL(2)) {
        const bytea* key = PG_GETARG_BYTEA_PP(2);
        parameters.key = VARDATA_ANY(key);
        parameters.keyLength = VARSIZE_ANY_EXHDR(key);
    }
    parameters.kind = textArgument(fcinfo, 3);
    // The copy is made here, where palloc may raise its error; the guarded code only rewrites it.
    char* masked = static_cast<char*>(palloc(parameters.text.size() + 1));
    std::memcpy(masked, parameters.text.data(), parameters.text.size());
    runGuarded([&] { maskInto(parameters, masked); });
    PG_RETURN_DATUM(textDatum({masked, parameters.text.size()}));
}

}  // extern "C"
