#include "output/output.h"

#include <algorithm>
#include <utility>

namespace diradez::cli {

Output::Output(std::size_t blockSize, Destination destination)
    : blockSize_(blockSize), destination_(std::move(destination)), buffer_(new char[blockSize]) {}

void Output::flush() {
    destination_(std::string_view(buffer_.get(), used_));
    used_ = 0;
}

void Output::appendLong(std::string_view text) {
    while (!text.empty()) {
        const std::size_t part = std::min(text.size(), blockSize_ - used_);
        append(text.substr(0, part));
        text.remove_prefix(part);
        if (used_ == blockSize_) flush();
    }
}

}  // namespace diradez::cli
