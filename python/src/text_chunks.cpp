#include "text_chunks.h"

#include <pybind11/numpy.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "arguments.h"
#include "python_text.h"

namespace py = pybind11;

namespace diradez::python {
namespace {

// Large enough that the GIL's release costs nothing beside the work, small enough to stay in cache.
constexpr std::size_t kChunkSize = 16384;

bool isObjectArray(py::handle sequence) {
    return py::isinstance<py::array>(sequence) && py::reinterpret_borrow<py::array>(sequence).dtype().kind() == 'O';
}

// The items of the sequence and how many there are now: a list may change between chunks.
struct Items {
    PyObject* const* items;
    std::size_t count;
};

Items itemsOf(py::handle sequence) {
    PyObject* object = sequence.ptr();
    if (PyList_Check(object) || PyTuple_Check(object)) {
        return {PySequence_Fast_ITEMS(object), static_cast<std::size_t>(PySequence_Fast_GET_SIZE(object))};
    }
    if (isObjectArray(sequence)) {
        const auto array = py::reinterpret_borrow<py::array>(sequence);
        if (array.ndim() != 1 || array.strides(0) != static_cast<py::ssize_t>(sizeof(PyObject*))) {
            throw py::type_error("texts: a numpy array must be one-dimensional and contiguous");
        }
        return {static_cast<PyObject* const*>(array.data()), static_cast<std::size_t>(array.shape(0))};
    }
    refuseType("texts", "a list, tuple or numpy array of str", sequence);
}

// The references a chunk holds, dropped with the GIL however the chunk ends.
class HeldObjects {
public:
    void hold(PyObject* object) {
        Py_INCREF(object);
        objects_.push_back(object);
    }
    void clear() {
        for (PyObject* object : objects_)
            Py_DECREF(object);
        objects_.clear();
    }
    ~HeldObjects() { clear(); }

private:
    std::vector<PyObject*> objects_;
};

bool isMissing(PyObject* object, PyObject* marker) {
    if (object == Py_None || object == marker) return true;
    return PyFloat_Check(object) && std::isnan(PyFloat_AS_DOUBLE(object));
}

}  // namespace

std::size_t textCount(py::handle sequence) {
    return itemsOf(sequence).count;
}

void readInChunks(py::handle sequence,
                  py::handle missingMarker,
                  const ChunkWork& withoutGil,
                  const ChunkWork& withGil) {
    const std::size_t count = textCount(sequence);
    std::vector<Text> texts;
    texts.reserve(std::min(count, kChunkSize));
    std::deque<std::string> spares;  // the UTF-8 of texts with a lone surrogate
    HeldObjects held;
    for (std::size_t first = 0; first < count; first += kChunkSize) {
        const Items items = itemsOf(sequence);
        const std::size_t end = std::min(count, first + kChunkSize);
        if (items.count < end) throw py::value_error("texts: the sequence changed size while it was read");
        texts.clear();
        spares.clear();
        held.clear();
        for (std::size_t i = first; i < end; ++i) {
            PyObject* object = items.items[i];
            if (PyUnicode_Check(object)) {
                held.hold(object);
                std::string spare;
                std::string_view utf8 = utf8Of(object, spare);
                if (!spare.empty()) utf8 = spares.emplace_back(std::move(spare));
                texts.push_back({utf8, object});
            } else if (missingMarker && isMissing(object, missingMarker.ptr())) {
                texts.push_back({});
            } else {
                refuseType("texts[" + std::to_string(i) + "]", missingMarker ? "str, None or NaN" : "str", object);
            }
        }
        {
            py::gil_scoped_release release;
            withoutGil(texts, first);
        }
        withGil(texts, first);
    }
}

}  // namespace diradez::python
