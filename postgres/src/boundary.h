// The one way the extension's SQL functions run C++: runGuarded catches every C++ exception
// and raises it as a PostgreSQL error only after every C++ object of the call is gone, since the
// server unwinds its errors with longjmp, which would skip their destructors.
#pragma once

#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>

struct ErrorData;

namespace diradez::postgres {

// A PostgreSQL error caught, by runPostgres, inside C++ code that PostgreSQL called back into:
// it unwinds the C++ frames as an exception and is raised again once they are gone.
class PostgresError : public std::exception {
public:
    explicit PostgresError(ErrorData* data) : data_(data) {}
    ErrorData* data() const { return data_; }
    const char* what() const noexcept override { return "PostgreSQL error"; }

private:
    ErrorData* data_;
};

// A parameter the SQL function cannot take: raised with SQLSTATE 22023
// (invalid_parameter_value), its message naming the parameter and the value.
class ParameterError : public std::runtime_error {
public:
    explicit ParameterError(const std::string& message) : std::runtime_error(message) {}
};

// What failed in the C++ part of a call, kept in a trivially destructible form that may
// outlive the exception and be skipped by longjmp.
struct Failure {
    enum class Kind { none, parameter, outOfMemory, internal, postgres };
    Kind kind = Kind::none;
    // Set by record, read only when kind says so: not zeroed, as zeroing it on every call cost
    // diradez_check a fifth of its own time.
    char message[512];
    ErrorData* postgresError = nullptr;  // for Kind::postgres

    void record(Kind failureKind, const char* text) noexcept;
};

// Raises the failure as a PostgreSQL error; returns only when there was none.
void raiseFailure(const Failure& failure);

// Runs body, which calls nothing of PostgreSQL's that can raise an error (except through
// runPostgres); a C++ exception it throws becomes a PostgreSQL error raised after body's objects
// are destroyed.
template <typename Body>
void runGuarded(Body&& body) {
    static_assert(std::is_trivially_destructible_v<std::remove_reference_t<Body>>,
                  "the body must capture nothing that needs destruction");
    Failure failure;
    try {
        body();
    } catch (const PostgresError& error) {
        failure.kind = Failure::Kind::postgres;
        failure.postgresError = error.data();
    } catch (const ParameterError& error) {
        failure.record(Failure::Kind::parameter, error.what());
    } catch (const std::bad_alloc&) {
        failure.record(Failure::Kind::outOfMemory, "out of memory");
    } catch (const std::exception& error) {
        failure.record(Failure::Kind::internal, error.what());
    } catch (...) {
        failure.record(Failure::Kind::internal, "unknown C++ exception");
    }
    raiseFailure(failure);
}

// Runs work, C code of PostgreSQL's called from inside runGuarded's body: a PostgreSQL error
// it raises is caught here, in a frame that holds no C++ object, and thrown on as PostgresError.
void runPostgres(void (*work)(void* context), void* context);

}  // namespace diradez::postgres
