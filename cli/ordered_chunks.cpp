#include "ordered_chunks.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "platform.h"

namespace diradez::cli {
namespace {

constexpr unsigned kMostThreads = 4;

// Thrown in a thread waiting for a turn that will not come, since another thread failed.
struct Stopped {};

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
        if (failure_) std::rethrow_exception(failure_);
    }

private:
    void work(std::uint64_t first, std::uint64_t chunks, unsigned threads) {
        try {
            std::uint64_t chunk = first;
            Output output(Output::kBlockSize, [&](std::string_view block) {
                waitForTurn(chunk);
                writeAll(Stream::output, block);
            });
            const ChunkMaker make = makerFor_(output);
            for (; chunk < chunks; chunk += threads) {
                make(chunk);
                output.flush();
                waitForTurn(chunk);  // for a chunk that made nothing
                written_(chunk);
                passTurn(chunk);
            }
        } catch (const Stopped&) {
            // Another thread's failure ends the run; it is the one reported.
        } catch (...) {
            fail(std::current_exception());
        }
    }

    void waitForTurn(std::uint64_t chunk) {
        std::unique_lock lock(mutex_);
        turnPassed_.wait(lock, [&] { return turn_ == chunk || failure_; });
        if (turn_ != chunk) throw Stopped{};
    }

    void passTurn(std::uint64_t chunk) {
        {
            const std::lock_guard lock(mutex_);
            turn_ = chunk + 1;
        }
        turnPassed_.notify_all();
    }

    void fail(std::exception_ptr failure) {
        {
            const std::lock_guard lock(mutex_);
            if (!failure_) failure_ = failure;
        }
        turnPassed_.notify_all();
    }

    const std::function<ChunkMaker(Output&)>& makerFor_;
    const std::function<void(std::uint64_t)>& written_;
    std::mutex mutex_;
    std::condition_variable turnPassed_;
    std::uint64_t turn_ = 0;  // the chunk whose output goes next
    std::exception_ptr failure_;
};

}  // namespace

unsigned orderedChunkThreads(std::uint64_t chunks) {
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    return static_cast<unsigned>(std::min<std::uint64_t>(cores, chunks / 2 + 1));
}

void writeChunksInOrder(std::uint64_t chunks,
                        unsigned threads,
                        const std::function<ChunkMaker(Output&)>& makerFor,
                        const std::function<void(std::uint64_t chunk)>& written) {
    OrderedChunks(makerFor, written).run(chunks, threads);
}

}  // namespace diradez::cli
