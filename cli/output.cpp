#include "output.h"

#include <algorithm>

#include "platform.h"

namespace diradez::cli {

Output::Output() : buffer_(new char[kBlockSize]) {}

void Output::flush() {
    writeAll(Stream::output, std::string_view(buffer_.get(), used_));
    used_ = 0;
}

void Output::appendLong(std::string_view text) {
    while (!text.empty()) {
        const std::size_t part = std::min(text.size(), kBlockSize - used_);
        append(text.substr(0, part));
        text.remove_prefix(part);
        if (used_ == kBlockSize) flush();
    }
}

void print(std::string_view text) {
    writeAll(Stream::output, text);
}

}  // namespace diradez::cli
