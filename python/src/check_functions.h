// check, check_many and valid_mask: the answers of `diradez-cli check`, by the rules'
// judge.
#pragma once

#include <pybind11/pybind11.h>

namespace diradez::python {

void addCheckFunctions(pybind11::module_& module);

}  // namespace diradez::python
