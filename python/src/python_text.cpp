#include "python_text.h"

#include <pybind11/pybind11.h>

#include "diradez/utf8.h"

namespace diradez::python {

std::string_view utf8OfWider(PyObject* text, std::string& spare) {
    Py_ssize_t size = 0;
    if (const char* data = PyUnicode_AsUTF8AndSize(text, &size)) return {data, static_cast<std::size_t>(size)};
    // Only a surrogate stops the encoder; any other failure is not ours to hide.
    if (!PyErr_ExceptionMatches(PyExc_UnicodeEncodeError)) throw pybind11::error_already_set();
    PyErr_Clear();
    spare.clear();
    const Py_ssize_t length = PyUnicode_GET_LENGTH(text);
    for (Py_ssize_t i = 0; i < length; ++i) {
        const Py_UCS4 code = PyUnicode_READ_CHAR(text, i);
        char bytes[4];
        spare.append(bytes, encodeCharacter(code >= 0xD800 && code <= 0xDFFF ? 0xFFFD : code, bytes));
    }
    return spare;
}

PyObject* strOf(std::string_view utf8) {
    PyObject* text = PyUnicode_DecodeUTF8(utf8.data(), static_cast<Py_ssize_t>(utf8.size()), "replace");
    if (text == nullptr) throw pybind11::error_already_set();
    return text;
}

}  // namespace diradez::python
