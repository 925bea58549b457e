// The arguments of the module's functions, read strictly: a wrong type is a TypeError naming the
// parameter, a value the command line refuses a ValueError naming it, with the command line's words.
#pragma once

#include <pybind11/pybind11.h>

#include <string>
#include <string_view>

#include "diradez/identifier_table.h"

namespace diradez::python {

// A str, else TypeError "name: expected str, got int".
PyObject* requireStr(pybind11::handle value, const char* name);

// The UTF-8 of a str, else TypeError; a str with a lone surrogate is a UnicodeEncodeError.
std::string_view textOf(pybind11::handle value, const char* name);

// True or False (no other object), else TypeError.
bool requireBool(pybind11::handle value, const char* name);

// The check kind of that name, as check --kind takes it.
const CheckKind& checkKindArgument(pybind11::handle kind);

// TypeError "name: expected what, got TYPE".
[[noreturn]] void refuseType(const std::string& name, const char* what, pybind11::handle value);

// ValueError "name: 'value' is not ...".
[[noreturn]] void refuseValue(const std::string& name, std::string_view value, const std::string& why);

}  // namespace diradez::python
