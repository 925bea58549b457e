// The texts of a list, a tuple or a one-dimensional numpy array of objects, read a chunk at a
// time: each chunk's objects are held and read as UTF-8 with the GIL, so that the work on them
// runs with the GIL released and another thread's change to the sequence cannot free a text
// under it.
#pragma once

#include <pybind11/pybind11.h>

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>

namespace diradez::python {

struct Text {
    std::string_view utf8;
    PyObject* object = nullptr;  // the str, held till the chunk is done; nothing for a missing text
    bool missing() const { return object == nullptr; }  // None, NaN or the missing marker
};

// Work on one chunk, told the index of its first text.
using ChunkWork = std::function<void(std::span<const Text> texts, std::size_t first)>;

// How many texts the sequence holds; TypeError for anything but the sequences above.
std::size_t textCount(pybind11::handle sequence);

// Calls withoutGil, then withGil, on each chunk of texts in order. A text is a str; with
// missingMarker set, None, a float NaN and that object are missing texts too. Any other object
// is a TypeError naming its index, raised before the work of its chunk.
void readInChunks(pybind11::handle sequence,
                  pybind11::handle missingMarker,
                  const ChunkWork& withoutGil,
                  const ChunkWork& withGil);

}  // namespace diradez::python
