#include "checking/parallel_check.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "input/line_reader.h"
#include "output/output.h"
#include "parallel/ordered_jobs.h"

namespace diradez::cli {
namespace {

constexpr std::size_t kOutputBlock = std::size_t{2} << 20;

// The jobs of a check of pieces of this size, but for where their blocks go.
OrderedJobsSettings jobsOf(unsigned threads, std::size_t pieceSize) {
    OrderedJobsSettings jobs;
    jobs.threads = threads;
    jobs.outputBlock = kOutputBlock;
    // A thread's piece, and the reader it makes for a line longer than a piece.
    jobs.laneMemory = pieceSize + LineReader::kBlockSize + LineReader::kChunkSize + LineReader::kBlockSize +
                      LineReader::kWholeLineLimit;
    return jobs;
}

// Mostly a piece's last line end is in its last few KiB.
std::size_t pieceTailOf(std::size_t pieceSize) {
    return std::min(std::size_t{4} << 10, pieceSize / 2);
}

// Just past the last \n of the bytes, or nothing when they hold none.
const char* lastLineEnd(const char* bytes, std::size_t size) {
    const auto newline = std::find(std::make_reverse_iterator(bytes + size), std::make_reverse_iterator(bytes), '\n');
    return newline.base() != bytes ? newline.base() : nullptr;
}

// The bytes of one line of the file, for a LineReader.
class LineInFile {
public:
    LineInFile(const PlacedInput& file, std::uint64_t start, std::uint64_t end) : file_(file), at_(start), end_(end) {}

    std::size_t read(char* buffer, std::size_t size) {
        const std::size_t got =
            file_.readAt(buffer, static_cast<std::size_t>(std::min<std::uint64_t>(size, end_ - at_)), at_);
        at_ += got;
        return got;
    }

private:
    const PlacedInput& file_;
    std::uint64_t at_;
    std::uint64_t end_;
};

class ParallelCheck {
public:
    ParallelCheck(const PlacedInput& file,
                  std::uint64_t start,
                  const ParallelCheckSettings& parallel,
                  const CheckSettings& settings)
        : file_(file),
          settings_(settings),
          pieceSize_(parallel.pieceSize),
          pieceTail_(pieceTailOf(parallel.pieceSize)),
          next_(start) {}

    ParallelCheckResult run(unsigned threads, const Output::Destination& destination);

private:
    // The bytes a thread took: whole lines held in its piece, or one line longer than a piece,
    // left in the file. Tickets number the jobs in input order.
    struct Job {
        std::uint64_t ticket = 0;
        std::uint64_t start = 0;
        std::uint64_t end = 0;
        bool inPiece = true;
    };

    void work(JobLane& lane);
    bool claim(char* piece, Job& job, const JobLane& lane);
    std::uint64_t endOfLongLine(char* piece, std::uint64_t from) const;

    const PlacedInput& file_;
    const CheckSettings& settings_;
    const std::size_t pieceSize_;
    const std::size_t pieceTail_;

    std::mutex mutex_;
    std::uint64_t next_;  // the first byte no job has taken
    bool inputEnded_ = false;
    std::uint64_t nextTicket_ = 0;
    bool allCorrect_ = true;
};

ParallelCheckResult ParallelCheck::run(unsigned threads, const Output::Destination& destination) {
    OrderedJobsSettings jobs = jobsOf(threads, pieceSize_);
    jobs.destination = destination;
    runOrderedJobs(std::move(jobs), [this](JobLane& lane) { work(lane); });
    return {allCorrect_, next_};
}

void ParallelCheck::work(JobLane& lane) {
    const std::unique_ptr<char[]> piece(new char[pieceSize_ + LineReader::kBlockSize]());
    std::unique_ptr<LineReader> longLineReader;  // made for the first line longer than a piece
    const bool allCorrect = withCheckWriter(settings_, lane.output(), [&](auto& writer) {
        Job job;
        while (claim(piece.get(), job, lane)) {
            lane.begin(job.ticket);
            if (job.inPiece) {
                LineReader::passWholeLines(std::string_view(piece.get(), static_cast<std::size_t>(job.end - job.start)),
                                           writer);
            } else {
                if (!longLineReader) longLineReader = std::make_unique<LineReader>();
                LineInFile line(file_, job.start, job.end);
                longLineReader->run(writer, line);
            }
            lane.end();
        }
        return writer.allCorrect();
    });
    const std::lock_guard lock(mutex_);
    allCorrect_ = allCorrect_ && allCorrect;
}

bool ParallelCheck::claim(char* piece, Job& job, const JobLane& lane) {
    std::unique_lock lock(mutex_);
    if (lane.stopped() || inputEnded_) return false;
    // Mostly a piece's last line end is in its last few KiB: only those are read while the
    // other threads wait, and the rest of the piece after.
    const std::size_t tailStart = pieceSize_ - pieceTail_;
    if (file_.readAt(piece + tailStart, pieceTail_, next_ + tailStart) == pieceTail_) {
        if (const char* end = lastLineEnd(piece + tailStart, pieceTail_)) {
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
    const std::size_t got = file_.readAt(piece, pieceSize_, next_);
    if (got == 0) {
        inputEnded_ = true;
        return false;
    }
    job.ticket = nextTicket_++;
    job.start = next_;
    if (const char* end = lastLineEnd(piece, got)) {
        job.end = job.start + static_cast<std::uint64_t>(end - piece);
        job.inPiece = true;
    } else if (got < pieceSize_) {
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
        const std::size_t got = file_.readAt(piece, pieceSize_, from);
        if (const auto* newline = static_cast<const char*>(std::memchr(piece, '\n', got)))
            return from + static_cast<std::uint64_t>(newline - piece) + 1;
        from += got;
        if (got < pieceSize_) return from;
    }
}

}  // namespace

unsigned mostParallelCheckThreads() {
    return laneCount(jobsOf(std::numeric_limits<unsigned>::max(), ParallelCheckSettings{}.pieceSize));
}

unsigned parallelCheckThreads(std::uint64_t length, const ParallelCheckSettings& settings) {
    return length >= 4 * std::uint64_t{settings.pieceSize} ? settings.threads : 1;
}

ParallelCheckResult checkInParallel(const PlacedInput& input,
                                    std::uint64_t start,
                                    const ParallelCheckSettings& parallel,
                                    const CheckSettings& settings,
                                    const Output::Destination& destination) {
    return ParallelCheck(input, start, parallel, settings).run(parallel.threads, destination);
}

}  // namespace diradez::cli
