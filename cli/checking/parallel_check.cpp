#include "checking/parallel_check.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <iterator>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "input/line_reader.h"
#include "output/output.h"
#include "parallel/turns.h"
#include "platform/platform.h"

namespace diradez::cli {
namespace {

// A piece is checked in about a tenth of a millisecond: long enough to outweigh handing it
// over, short enough that a thread's output for it (up to about 12 bytes for each byte read,
// in JSON with --explain) mostly fits the output block.
constexpr std::size_t kPieceSize = std::size_t{256} << 10;
constexpr std::size_t kOutputBlock = std::size_t{2} << 20;
constexpr unsigned kMostThreads = 4;

constexpr std::size_t kPieceTail = std::size_t{4} << 10;

// Just past the last \n of the bytes, or nothing when they hold none.
const char* lastLineEnd(const char* bytes, std::size_t size) {
    const auto newline = std::find(std::make_reverse_iterator(bytes + size), std::make_reverse_iterator(bytes), '\n');
    return newline.base() != bytes ? newline.base() : nullptr;
}

// The bytes of one line of the file, for a LineReader.
class LineInFile {
public:
    LineInFile(const InputFile& file, std::uint64_t start, std::uint64_t end) : file_(file), at_(start), end_(end) {}

    std::size_t read(char* buffer, std::size_t size) {
        const std::size_t got =
            file_.readAt(buffer, static_cast<std::size_t>(std::min<std::uint64_t>(size, end_ - at_)), at_);
        at_ += got;
        return got;
    }

private:
    const InputFile& file_;
    std::uint64_t at_;
    std::uint64_t end_;
};

class ParallelCheck {
public:
    ParallelCheck(const InputFile& file, const CheckSettings& settings)
        : file_(file), settings_(settings), next_(file.start()) {}

    bool run(unsigned threads);

private:
    // The bytes a thread took: whole lines held in its piece, or one line longer than a piece,
    // left in the file. Tickets number the jobs in input order.
    struct Job {
        std::uint64_t ticket = 0;
        std::uint64_t start = 0;
        std::uint64_t end = 0;
        bool inPiece = true;
    };

    void work();
    bool claim(char* piece, Job& job);
    std::uint64_t endOfLongLine(char* piece, std::uint64_t from) const;

    const InputFile& file_;
    const CheckSettings& settings_;

    std::mutex mutex_;
    std::uint64_t next_;  // the first byte no job has taken
    bool inputEnded_ = false;
    std::uint64_t nextTicket_ = 0;
    bool allCorrect_ = true;
    Turns turns_;  // by ticket
};

bool ParallelCheck::run(unsigned threads) {
    std::vector<std::thread> helpers;
    for (unsigned i = 1; i < threads; ++i)
        helpers.emplace_back([this] { work(); });
    work();
    for (std::thread& helper : helpers)
        helper.join();
    turns_.rethrowFailure();
    file_.standAt(next_);
    return allCorrect_;
}

void ParallelCheck::work() {
    try {
        const std::unique_ptr<char[]> piece(new char[kPieceSize + LineReader::kBlockSize]());
        std::unique_ptr<LineReader> longLineReader;  // made for the first line longer than a piece
        Job job;
        Output output(kOutputBlock, [&](std::string_view block) {
            turns_.waitFor(job.ticket);
            writeAll(Stream::output, block);
        });
        const bool allCorrect = withCheckWriter(settings_, output, [&](auto& writer) {
            while (claim(piece.get(), job)) {
                if (job.inPiece) {
                    LineReader::passWholeLines(
                        std::string_view(piece.get(), static_cast<std::size_t>(job.end - job.start)), writer);
                } else {
                    if (!longLineReader) longLineReader = std::make_unique<LineReader>();
                    LineInFile line(file_, job.start, job.end);
                    longLineReader->run(writer, line);
                }
                output.flush();
                turns_.pass(job.ticket);
            }
            return writer.allCorrect();
        });
        const std::lock_guard lock(mutex_);
        allCorrect_ = allCorrect_ && allCorrect;
    } catch (const Turns::Stopped&) {
        // Another thread's failure ends the check; it is the one reported.
    } catch (...) {
        turns_.fail(std::current_exception());
    }
}

bool ParallelCheck::claim(char* piece, Job& job) {
    std::unique_lock lock(mutex_);
    if (turns_.failed() || inputEnded_) return false;
    // Mostly a piece's last line end is in its last few KiB: only those are read while the
    // other threads wait, and the rest of the piece after.
    const std::size_t tailStart = kPieceSize - kPieceTail;
    if (file_.readAt(piece + tailStart, kPieceTail, next_ + tailStart) == kPieceTail) {
        if (const char* end = lastLineEnd(piece + tailStart, kPieceTail)) {
            job.ticket = nextTicket_++;
            job.start = next_;
            job.end = next_ + static_cast<std::uint64_t>(end - piece);
            job.inPiece = true;
            next_ = job.end;
            lock.unlock();
            if (file_.readAt(piece, tailStart, job.start) != tailStart)
                throw std::runtime_error("standard input became shorter while it was read");
            return true;
        }
    }
    const std::size_t got = file_.readAt(piece, kPieceSize, next_);
    if (got == 0) {
        inputEnded_ = true;
        return false;
    }
    job.ticket = nextTicket_++;
    job.start = next_;
    if (const char* end = lastLineEnd(piece, got)) {
        job.end = job.start + static_cast<std::uint64_t>(end - piece);
        job.inPiece = true;
    } else if (got < kPieceSize) {
        job.end = job.start + got;  // the last line, without a \n
        job.inPiece = true;
    } else {
        job.end = endOfLongLine(piece, job.start + got);
        job.inPiece = false;
    }
    next_ = job.end;
    return true;
}

// Just past the \n that ends the line still open at from, or the end of the file.
std::uint64_t ParallelCheck::endOfLongLine(char* piece, std::uint64_t from) const {
    for (;;) {
        const std::size_t got = file_.readAt(piece, kPieceSize, from);
        if (const auto* newline = static_cast<const char*>(std::memchr(piece, '\n', got)))
            return from + static_cast<std::uint64_t>(newline - piece) + 1;
        from += got;
        if (got < kPieceSize) return from;
    }
}

}  // namespace

unsigned parallelCheckThreads(const InputFile& file) {
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
    return file.length() >= 4 * kPieceSize ? cores : 1;
}

bool checkInParallel(const InputFile& file, unsigned threads, const CheckSettings& settings) {
    return ParallelCheck(file, settings).run(threads);
}

}  // namespace diradez::cli
