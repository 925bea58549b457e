/*
 * Turns Python handles into checked C++ values: a reader tests the type before it touches the
 * value, and throws through refuseType or refuseValue, so its caller gets a usable value or an
 * exception.
 */
#include "arguments.h"

namespace py = pybind11;

namespace diradez::python {

void refuseType(const std::string& name, const char* what, py::handle value) {
    throw py::type_error(name + ": expected " + what + ", got " + Py_TYPE(value.ptr())->tp_name);
}

void refuseValue(const std::string& name, std::string_view value, const std::string& why) {
    throw py::value_error(name + ": '" + std::string(value) + "' is not " + why);
}

PyObject* requireStr(py::handle value, const char* name) {
    if (!PyUnicode_Check(value.ptr())) refuseType(name, "str", value);
    return value.ptr();
}

// The view points into UTF-8 that the str object itself caches, so it is valid only while that str
// is alive.
std::string_view textOf(py::handle value, const char* name) {
    Py_ssize_t size = 0;
    const char* data = PyUnicode_AsUTF8AndSize(requireStr(value, name), &size);
    // Python has already set its own error here, and this exception carries it on.
    if (data == nullptr) throw py::error_already_set();
    return {data, static_cast<std::size_t>(size)};
}

bool requireBool(py::handle value, const char* name) {
    if (!PyBool_Check(value.ptr())) refuseType(name, "bool", value);
    return value.ptr() == Py_True;
}

const CheckKind& checkKindArgument(py::handle kind) {
    const std::string_view text = textOf(kind, "kind");
    if (const CheckKind* found = findCheckKind(text)) return *found;
    refuseValue("kind", text, "one of " + checkKindNames(", "));
}

}  // namespace diradez::python
