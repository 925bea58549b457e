#include "finding/text_scan.h"

#include <cstring>
#include <memory>
#include <vector>

namespace diradez::cli {
namespace {

// Large enough that the bytes kept between scans are a small share of each.
constexpr std::size_t kBlockSize = std::size_t{256} << 10;

class Collect final : public FoundSink {
public:
    void found(const FoundIdentifier& identifier) override { list.push_back(identifier); }
    std::vector<FoundIdentifier> list;
};

}  // namespace

std::uint64_t scanStream(const IdentifierScanner& scanner, const StreamRead& read, ScanHandler& handler) {
    const std::unique_ptr<char[]> buffer(new char[kBlockSize + IdentifierScanner::kOverlap]);
    std::size_t held = 0;      // bytes at the buffer's start carried over from the last window
    std::uint64_t offset = 0;  // the stream offset of the buffer's first byte
    std::uint64_t from = 0;
    Collect found;
    for (;;) {
        const std::size_t got = read(buffer.get() + held, kBlockSize);
        const bool last = got == 0;
        const std::string_view window(buffer.get(), held + got);
        found.list.clear();
        from = scanner.scan(window, offset, from, last, found);
        handler.window(window, offset, from, found.list);
        if (last) return from;
        // Keep from the byte before where the next scan resumes.
        const auto keepFrom = static_cast<std::size_t>(from > offset ? from - 1 - offset : 0);
        held = window.size() - keepFrom;
        std::memmove(buffer.get(), buffer.get() + keepFrom, held);
        offset += keepFrom;
    }
}

}  // namespace diradez::cli
