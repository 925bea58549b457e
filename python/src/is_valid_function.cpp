#include "is_valid_function.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "arguments.h"
#include "call_guard.h"
#include "diradez/judge.h"
#include "python_text.h"

namespace py = pybind11;

namespace diradez::python {
namespace {

// The arguments of a call by position or keyword, into values: a name twice, an unknown name
// or too many arguments is a TypeError, as Python words it.
template <std::size_t size>
void readArguments(const char* function,
                   const std::array<const char*, size>& names,
                   PyObject* const* arguments,
                   Py_ssize_t positional,
                   PyObject* keywords,
                   std::array<PyObject*, size>& values) {
    if (positional > static_cast<Py_ssize_t>(size)) {
        throw py::type_error(std::string(function) + "() takes at most " + std::to_string(size) + " arguments");
    }
    for (Py_ssize_t i = 0; i < positional; ++i)
        values[static_cast<std::size_t>(i)] = arguments[i];
    const Py_ssize_t keywordCount = keywords ? PyTuple_GET_SIZE(keywords) : 0;
    for (Py_ssize_t k = 0; k < keywordCount; ++k) {
        PyObject* name = PyTuple_GET_ITEM(keywords, k);
        std::size_t slot = 0;
        while (slot < size && PyUnicode_CompareWithASCIIString(name, names[slot]) != 0)
            ++slot;
        if (slot == size || values[slot] != nullptr) {
            throw py::type_error(std::string(function) + "() got " +
                                 (slot == size ? "an unexpected" : "multiple values for") + " keyword argument '" +
                                 py::str(name).cast<std::string>() + "'");
        }
        values[slot] = arguments[positional + k];
    }
    if (values[0] == nullptr)
        throw py::type_error(std::string(function) + "() missing required argument '" + names[0] + "'");
}

// The judge of the kind last asked for, its name held so that its address cannot become
// another str's: a loop asks for the same str object again and again, and is spared reading the
// name and finding the kind's checker.
class JudgeCache {
public:
    const Judge& judgeOf(PyObject* name) {
        if (name != name_.ptr()) {
            judge_ = Judge(checkKindArgument(name));
            name_ = py::reinterpret_borrow<py::object>(name);
        }
        return *judge_;
    }

private:
    py::object name_;
    std::optional<Judge> judge_;
};

PyObject* defaultKind() {
    static PyObject* const name = PyUnicode_InternFromString(std::string(defaultCheckKind().name).c_str());
    return name;
}

PyObject* isValid(PyObject*, PyObject* const* arguments, Py_ssize_t positional, PyObject* keywords) {
    return guarded([&] {
        static JudgeCache judges;
        std::array<PyObject*, 2> values{};
        readArguments("is_valid", std::array{"text", "kind"}, arguments, positional, keywords, values);
        PyObject* text = requireStr(values[0], "text");
        const Judge& judge = judges.judgeOf(values[1] ? values[1] : defaultKind());
        std::string spare;
        return py::bool_(judge.valid(utf8Of(text, spare))).release().ptr();
    });
}

PyObject* takesText(PyObject*, PyObject* const* arguments, Py_ssize_t positional, PyObject* keywords) {
    return guarded([&] {
        std::array<PyObject*, 1> values{};
        readArguments("_takes_text", std::array{"text"}, arguments, positional, keywords, values);
        requireStr(values[0], "text");
        return py::bool_(false).release().ptr();
    });
}

PyMethodDef functions[] = {
    {"is_valid", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(&isValid)), METH_FASTCALL | METH_KEYWORDS,
     "is_valid($module, /, text, kind='any')\n--\n\nWhether diradez-cli check --kind KIND says correct."},
    {"_takes_text", reinterpret_cast<PyCFunction>(reinterpret_cast<void (*)()>(&takesText)),
     METH_FASTCALL | METH_KEYWORDS,
     "_takes_text($module, /, text)\n--\n\nNothing: the floor of a call, for the bench."},
    {nullptr, nullptr, 0, nullptr},
};

}  // namespace

void addIsValidFunction(py::module_& module) {
    if (PyModule_AddFunctions(module.ptr(), functions) != 0) throw py::error_already_set();
}

}  // namespace diradez::python
