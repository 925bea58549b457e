// regions, kinds and reasons: the rules' tables as Python lists, the words every other function
// takes and gives.
#pragma once

#include <pybind11/pybind11.h>

namespace diradez::python {

void addTableFunctions(pybind11::module_& module);

}  // namespace diradez::python
