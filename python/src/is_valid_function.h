// is_valid, the one function called once a text in a Python loop: a plain METH_FASTCALL function
// of CPython, without pybind11's general dispatcher, whose cost would be most of the call's.
// Beside it, _takes_text: the same kind of call taking a str and doing nothing, the floor the
// bench holds is_valid against.
#pragma once

#include <pybind11/pybind11.h>

namespace diradez::python {

void addIsValidFunction(pybind11::module_& module);

}  // namespace diradez::python
