// find and mask: the identifiers that `diradez-cli find` finds in a str, where they stand in
// code points, and the str as `diradez-cli mask` copies it, each one starred or replaced by its
// keyed stand-in.
#pragma once

#include <pybind11/pybind11.h>

namespace diradez::python {

void addFindFunctions(pybind11::module_& module);

}  // namespace diradez::python
