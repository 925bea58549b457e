// The inputs of a run of find, split into jobs in input order for any thread to claim: a
// regular file a piece at a time, any other input (a pipe, a terminal) whole, and an input that
// cannot be opened as one job that reports why.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "finding/line_position.h"
#include "finding/scanned_file.h"

namespace diradez::cli {

// One input of the run, and what its jobs carry from one to the next.
struct RunInput {
    explicit RunInput(std::string named) : name(std::move(named)) {}

    std::string name;
    std::unique_ptr<ScannedInput> opened;  // nothing when it could not be opened
    std::string failure;                   // why not

    // Only the job whose turn it is touches these: the jobs before it are done.
    LinePosition position;  // where the jobs before left off
    std::uint64_t found = 0;
    bool failed = false;
};

struct InputJob {
    std::uint64_t ticket = 0;  // the jobs' order
    std::shared_ptr<RunInput> input;
    bool whole = true;  // the input's one job: a stream, or a failure to open it
    // Else its piece of the input, and whether it is the last.
    std::uint64_t start = 0;
    std::uint64_t end = 0;
    bool last = true;
};

class InputJobs {
public:
    InputJobs(const std::vector<std::string>& names, std::size_t pieceSize) : names_(names), pieceSize_(pieceSize) {}

    // The next job; false when none is left. Opens each input as its first job is claimed.
    bool claim(InputJob& job);

    // Whether the run is a single job: one input read whole (a pipe, a terminal, or one that
    // cannot be opened), which one thread does. Opens that input.
    bool isOneJob();

private:
    void openNext();

    std::mutex mutex_;
    const std::vector<std::string>& names_;
    const std::size_t pieceSize_;
    std::size_t nextName_ = 0;
    std::shared_ptr<RunInput> current_;  // whose pieces are being claimed
    std::uint64_t next_ = 0;             // the first byte of current_ no job has taken
    std::uint64_t nextTicket_ = 0;
};

}  // namespace diradez::cli
