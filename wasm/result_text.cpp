// The module's text result buffer (result_text.h).
#include "result_text.h"

#include <emscripten/emscripten.h>

#include <cstddef>
#include <utility>

namespace {

// Outlives each call, so the returned pointer stays readable until the next keepResult overwrites
// or frees its bytes.
std::string result;

}  // namespace

const char* keepResult(std::string text) {
    result = std::move(text);
    return result.data();
}

extern "C" EMSCRIPTEN_KEEPALIVE std::size_t diradez_result_length() {
    // Counts bytes, not characters, and leaves out the terminating null.
    return result.size();
}
