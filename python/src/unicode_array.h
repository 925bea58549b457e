// numpy's fixed-width unicode arrays (dtype '<U10' and the like): each element's UCS-4 code
// points, up to its trailing NULs, as UTF-8, judged with the GIL released.
#pragma once

#include <pybind11/numpy.h>

#include <functional>
#include <string_view>

namespace diradez::python {

// valid(text) for each element of a one-dimensional, contiguous array of dtype kind 'U'. A
// code point that is no character (a surrogate, or beyond U+10FFFF) reads as U+FFFD.
pybind11::array_t<bool> judgeUnicodeArray(pybind11::handle texts, const std::function<bool(std::string_view)>& valid);

}  // namespace diradez::python
