// Standard output in large blocks: text collects in a buffer that goes out one block at a time,
// never a line at a time; only before the input makes the program wait does a part block go.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace diradez::cli {

class Output {
public:
    static constexpr std::size_t kBlockSize = std::size_t{1} << 20;

    // Where a block goes when it is full or flushed. Throws std::system_error when it fails.
    using Destination = std::function<void(std::string_view block)>;

    // blockSize at least kBlockSize. standardOutput() makes the one for standard output.
    Output(std::size_t blockSize, Destination destination);

    // Room for n bytes (n at most kBlockSize); say with commit how many were written there.
    char* room(std::size_t n) {
        if (n > blockSize_ - used_) flush();
        return buffer_.get() + used_;
    }
    void commit(std::size_t n) { used_ += n; }

    void append(std::string_view text) {
        if (text.size() > blockSize_ - used_) {
            appendLong(text);
            return;
        }
        text.copy(buffer_.get() + used_, text.size());
        used_ += text.size();
    }
    void append(char c) {
        *room(1) = c;
        commit(1);
    }

    // What has collected and not been written out yet.
    std::string_view pending() const { return std::string_view(buffer_.get(), used_); }

    // Whether nothing has collected since the last flush.
    bool empty() const { return used_ == 0; }

    // Writes out what has collected. Throws std::system_error when the output fails.
    void flush();

private:
    void appendLong(std::string_view text);

    std::size_t blockSize_;
    Destination destination_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

}  // namespace diradez::cli
