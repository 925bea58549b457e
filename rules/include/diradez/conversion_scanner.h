// The grammar of the integer conversion, read a character at a time: toInt32 runs it over a
// whole text, and a checked file's reader feeds it the pieces of a line too long to keep whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "diradez/conversion_progress.h"

namespace diradez {

class ConversionScanner {
public:
    // Reads the next piece of the text.
    void feed(std::string_view piece);

    // True when the whole text fed so far is what toInt32 accepts.
    [[nodiscard]] bool converts() const;

    // The value of the text fed so far, or nothing when it does not convert.
    [[nodiscard]] std::optional<std::int32_t> value() const;

private:
    conversion::Progress progress_;
};

}  // namespace diradez
