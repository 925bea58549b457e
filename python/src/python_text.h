// Python's str as the UTF-8 the rules read, without a copy where CPython keeps one.
#pragma once

#include <Python.h>

#include <string>
#include <string_view>

namespace diradez::python {

// The UTF-8 of a str. CPython's own UTF-8 is used where it has one (every ASCII str, and any str
// once asked); a str with a lone surrogate, which has no UTF-8, is written into spare with
// U+FFFD in the surrogate's place, as the npm package does. Needs the GIL.
std::string_view utf8Of(PyObject* text, std::string& spare);

// A str of UTF-8 from the rules, any byte that is not UTF-8 becoming U+FFFD as in the command
// line's JSON.
PyObject* strOf(std::string_view utf8);

}  // namespace diradez::python
