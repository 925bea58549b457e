// generate: the numbers of `diradez-cli generate` for the same options and seed, made by the
// command line's own code.
#pragma once

#include <pybind11/pybind11.h>

namespace diradez::python {

void addGenerateFunction(pybind11::module_& module);

}  // namespace diradez::python
