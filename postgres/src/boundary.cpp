/*
 * Carries errors across the border between C++ exceptions and PostgreSQL's longjmp, in both
 * directions. A server error inside a callback is copied by runPostgres and travels as an
 * exception; raiseFailure later hands it, or a recorded C++ failure, back to the server.
 */
#include "boundary.h"

#include <cstring>

#include "diradez/utf8.h"
#include "postgres.h"

namespace diradez::postgres {

void Failure::record(Kind failureKind, const char* text) noexcept {
    kind = failureKind;
    // Cut at a character boundary, so the message stays valid UTF-8.
    const std::string_view kept = cutAtCharacter(text, sizeof message - 1);
    std::memcpy(message, kept.data(), kept.size());
    message[kept.size()] = '\0';
}

void raiseFailure(const Failure& failure) {
    if (failure.kind == Failure::Kind::none) return;
    // The message is UTF-8, and may quote a parameter: the server's messages are in its encoding.
    const char* message = failure.kind == Failure::Kind::postgres
                              ? nullptr
                              : pg_any_to_server(failure.message, static_cast<int>(std::strlen(failure.message)), PG_UTF8);
    switch (failure.kind) {
        case Failure::Kind::none:
            return;
        case Failure::Kind::parameter:
            ereport(ERROR, (errcode(ERRCODE_INVALID_PARAMETER_VALUE), errmsg("%s", message)));
            break;
        case Failure::Kind::outOfMemory:
            ereport(ERROR, (errcode(ERRCODE_OUT_OF_MEMORY), errmsg("%s", message)));
            break;
        case Failure::Kind::internal:
            ereport(ERROR, (errcode(ERRCODE_INTERNAL_ERROR), errmsg("diradez: %s", message)));
            break;
        case Failure::Kind::postgres:
            // Raises the copied error with its own SQLSTATE and details, not as an internal error.
            ReThrowError(failure.postgresError);
    }
}

void runPostgres(void (*work)(void* context), void* context) {
    const MemoryContext callerContext = CurrentMemoryContext;
    ErrorData* volatile error = nullptr;
    PG_TRY();
    {
        work(context);
    }
    PG_CATCH();
    {
        // CopyErrorData must not allocate in ErrorContext, which is current here and which
        // FlushErrorState empties; the caller's context keeps the copy alive.
        MemoryContextSwitchTo(callerContext);
        error = CopyErrorData();
        FlushErrorState();
    }
    PG_END_TRY();
    // Thrown only after PG_END_TRY has restored the server's exception stack; leaving the block
    // earlier would keep it pointing at a dead frame.
    if (error != nullptr) throw PostgresError(error);
}

}  // namespace diradez::postgres
