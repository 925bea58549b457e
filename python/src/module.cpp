// The extension module diradez._diradez: the rules library, generate's numbers, find and mask
// for Python.
// pybind11's dispatcher is the guard at the boundary: every C++ exception a function lets out
// becomes a Python exception there (std::invalid_argument a ValueError, std::bad_alloc a
// MemoryError, any other a RuntimeError); our own refusals are TypeError and ValueError already.
// is_valid, called by CPython directly, has the same guard of its own (call_guard.h).
#include <pybind11/pybind11.h>

#include "check_functions.h"
#include "find_functions.h"
#include "generate_function.h"
#include "is_valid_function.h"
#include "table_functions.h"

PYBIND11_MODULE(_diradez, module) {
    module.doc() = "Identity numbers of Taiwan's layouts: the rules of diradez-cli.";
    diradez::python::addCheckFunctions(module);
    diradez::python::addFindFunctions(module);
    diradez::python::addGenerateFunction(module);
    diradez::python::addIsValidFunction(module);
    diradez::python::addTableFunctions(module);
}
