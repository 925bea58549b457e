// The one way the extension's SQL functions run C++: runGuarded catches every C++ exception
// and raises it as a PostgreSQL error only after every C++ object of the call is gone, since the
// server unwinds its errors with longjmp, which would skip their destructors.
#pragma once

#include <exception>
#include <new>
#include <stdexcept>
#include <string>

namespace diradez::postgres {

// A parameter the SQL function cannot take: raised with SQLSTATE 22023
// (invalid_parameter_value), its message naming the parameter and the value.
class ParameterError : public std::runtime_error {
public:
    explicit ParameterError(const std::string& message) : std::runtime_error(message) {}
};

// What failed in the C++ part of a call, kept in a trivially destructible form that may
// outlive the exception and be skipped by longjmp.
struct Failure {
    enum class Kind { none, parameter, outOfMemory, internal };
    Kind kind = Kind::none;
    char message[512] = {};

    void record(Kind failureKind, const char* text) noexcept;
};

// Raises the failure as a PostgreSQL error; returns only when there was none.
void raiseFailure(const Failure& failure);

// Runs body, which calls nothing of PostgreSQL's that can raise an error; a C++ exception it
// throws becomes a PostgreSQL error raised after body's objects are destroyed.
template <typename Body>
void runGuarded(Body&& body) {
    Failure failure;
    try {
        body();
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

}  // namespace diradez::postgres
