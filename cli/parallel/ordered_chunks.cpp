/*
 * Shares numbered chunks among threads in fixed strides and lets their output out in chunk order.
 * Each thread fills an Output of its own; a full block, or the flush at a chunk's end, waits in
 * Turns until that chunk is next. A failure while making or writing a chunk is kept in Turns, ends
 * the waits of the other threads and is thrown again at the end of the run.
 */
#include "parallel/ordered_chunks.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

#include "parallel/turns.h"
#include "platform/platform.h"

namespace diradez::cli {
namespace {

constexpr unsigned kMostThreads = 4;

class OrderedChunks {
public:
    OrderedChunks(const std::function<ChunkMaker(Output&)>& makerFor, const std::function<void(std::uint64_t)>& written)
        : makerFor_(makerFor), written_(written) {}

    void run(std::uint64_t chunks, unsigned threads) {
        std::vector<std::thread> helpers;
        for (unsigned first = 1; first < threads; ++first)
            helpers.emplace_back([=, this] { work(first, chunks, threads); });
        work(0, chunks, threads);
        for (std::thread& helper : helpers)
            helper.join();
        // Reads the failure without a lock, so every helper has to be joined first.
        turns_.rethrowFailure();
    }

private:
    void work(std::uint64_t first, std::uint64_t chunks, unsigned threads) {
        try {
            // The output's destination reads this by reference at each block, so it may advance
            // only after the chunk's flush.
            std::uint64_t chunk = first;
            Output output(Output::kBlockSize, [&](std::string_view block) {
                turns_.waitFor(chunk);
                writeAll(Stream::output, block);
            });
            const ChunkMaker make = makerFor_(output);
            // With 3 threads, the thread whose first is 1 makes chunks 1, 4, 7 and so on.
            for (; chunk < chunks; chunk += threads) {
                make(chunk);
                output.flush();
                turns_.waitFor(chunk);  // for a chunk that made nothing
                written_(chunk);
                turns_.pass(chunk);
            }
        } catch (const Turns::Stopped&) {
            // Another thread's failure ends the run; it is the one reported.
        } catch (...) {
            turns_.fail(std::current_exception());
        }
    }

    const std::function<ChunkMaker(Output&)>& makerFor_;
    const std::function<void(std::uint64_t)>& written_;
    Turns turns_;  // by chunk
};

}  // namespace

unsigned orderedChunkThreads(std::uint64_t chunks) {
    // hardware_concurrency() may return 0 when the number is unknown; the clamp makes that 1.
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    // On four cores, 1 chunk gets 1 thread, 3 chunks get 2, 5 get 3, and 6 or more get 4.
    return static_cast<unsigned>(std::min<std::uint64_t>(cores, chunks / 2 + 1));
}

void writeChunksInOrder(std::uint64_t chunks,
                        unsigned threads,
                        const std::function<ChunkMaker(Output&)>& makerFor,
                        const std::function<void(std::uint64_t chunk)>& written) {
    OrderedChunks(makerFor, written).run(chunks, threads);
}

}  // namespace diradez::cli
