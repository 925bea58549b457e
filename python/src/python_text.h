// Python's str as the UTF-8 the rules read, without a copy where CPython keeps one.
#pragma once

#include <Python.h>

#include <string>
#include <string_view>

namespace diradez::python {

// The UTF-8 of a str that is not ASCII: CPython's own (made once, then kept with the str); a str
// with a lone surrogate, which has no UTF-8, is written into spare with U+FFFD in the
// surrogate's place, as the npm package does. Needs the GIL.
std::string_view utf8OfWider(PyObject* text, std::string& spare);

// The UTF-8 of a str. An ASCII str, the common case, is its own UTF-8: read inline, for the bulk
// checks' sake.
inline std::string_view utf8Of(PyObject* text, std::string& spare) {
    if (PyUnicode_IS_COMPACT_ASCII(text)) {
        return {static_cast<const char*>(PyUnicode_DATA(text)), static_cast<std::size_t>(PyUnicode_GET_LENGTH(text))};
    }
    return utf8OfWider(text, spare);
}

// A str of UTF-8 from the rules, any byte that is not UTF-8 becoming U+FFFD as in the command
// line's JSON.
PyObject* strOf(std::string_view utf8);

}  // namespace diradez::python
