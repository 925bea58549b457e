#include "unicode_array.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace py = pybind11;

namespace diradez::python {
namespace {

// The UTF-8 of length code points, into out (room for 4 bytes each); returns its length.
std::size_t utf8OfCodes(const std::uint32_t* codes, std::size_t length, char* out) {
    char* start = out;
    for (std::size_t i = 0; i < length; ++i) {
        std::uint32_t code = codes[i];
        if (code < 0x80) {
            *out++ = static_cast<char>(code);
            continue;
        }
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = 0xFFFD;
        if (code < 0x800) {
            *out++ = static_cast<char>(0xC0 | code >> 6);
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            *out++ = static_cast<char>(0xE0 | code >> 12);
            *out++ = static_cast<char>(0x80 | (code >> 6 & 0x3F));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        } else {
            *out++ = static_cast<char>(0xF0 | code >> 18);
            *out++ = static_cast<char>(0x80 | (code >> 12 & 0x3F));
            *out++ = static_cast<char>(0x80 | (code >> 6 & 0x3F));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return static_cast<std::size_t>(out - start);
}

}  // namespace

py::array_t<bool> judgeUnicodeArray(py::handle texts, const std::function<bool(std::string_view)>& valid) {
    const auto array = py::reinterpret_borrow<py::array>(texts);
    if (array.dtype().kind() != 'U' || array.ndim() != 1 || array.strides(0) != array.itemsize()) {
        throw py::type_error("texts: expected a one-dimensional, contiguous numpy array of str");
    }
    const auto count = static_cast<std::size_t>(array.shape(0));
    const std::size_t width = static_cast<std::size_t>(array.itemsize()) / sizeof(std::uint32_t);
    py::array_t<bool> mask(static_cast<py::ssize_t>(count));
    bool* out = mask.mutable_data();
    const auto* bytes = static_cast<const char*>(array.data());
    py::gil_scoped_release release;
    std::string utf8(width * 4, '\0');
    std::vector<std::uint32_t> codes(width);
    for (std::size_t i = 0; i < count; ++i) {
        // Copied out: numpy's elements need not be aligned for 32-bit reads.
        std::memcpy(codes.data(), bytes + i * width * sizeof(std::uint32_t), width * sizeof(std::uint32_t));
        std::size_t length = width;
        while (length > 0 && codes[length - 1] == 0)
            --length;
        out[i] = valid({utf8.data(), utf8OfCodes(codes.data(), length, utf8.data())});
    }
    return mask;
}

}  // namespace diradez::python
