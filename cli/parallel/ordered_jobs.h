// Jobs numbered 0, 1, 2 ... in the order of their output, run on several threads: each thread
// makes a job's output into its own block, which goes out when every earlier job's has. The one
// place that starts and joins the threads, stops them all at the first failure and reports it.
// Memory stays one output block per thread, whatever the number of jobs, and the threads'
// memory stays bounded, whatever the number asked for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

#include "output/output.h"

namespace diradez::cli {

// Threads a run may use when --threads does not say: one per core, at most this many.
inline constexpr unsigned kDefaultMostThreads = 4;

// The chosen number of threads, or by default one per core, at most kDefaultMostThreads.
unsigned threadCount(std::optional<unsigned> chosen);

// The most that the threads' own buffers may take together, however many threads are asked
// for: a run takes fewer threads rather than more memory. More threads than this holds would
// outrun any disk anyway.
inline constexpr std::size_t kMostLaneMemory = std::size_t{40} << 20;

struct OrderedJobsSettings {
    unsigned threads = 1;  // asked for; the run may take fewer (see laneCount)
    std::size_t outputBlock = Output::kBlockSize;
    std::size_t laneMemory = 0;                            // what a thread's work holds beside its output block
    Output::Destination destination = {};                  // where the blocks go, in job order
    std::function<void(std::uint64_t job)> finished = {};  // when set: after each job's output, in order
};

// The threads a run of these settings takes: as many as asked, at most as many as
// kMostLaneMemory holds, and at least one.
unsigned laneCount(const OrderedJobsSettings& settings);

class OrderedJobs;

// What one thread sees of the run: its number, its output, and the turns of its jobs.
class JobLane {
public:
    JobLane(OrderedJobs& jobs, unsigned index);
    JobLane(const JobLane&) = delete;
    JobLane& operator=(const JobLane&) = delete;

    // 0 to threads() - 1; threads() is the number the run took (see laneCount).
    unsigned index() const { return index_; }
    unsigned threads() const;

    // Whether another thread has failed: no further job should start.
    bool stopped() const;

    // Where this thread makes the output of its job.
    Output& output() { return output_; }

    // Begins job number job: what output() holds from now on is its output. A thread's jobs
    // come in increasing order, and every job from 0 up is begun by some thread.
    void begin(std::uint64_t job) { job_ = job; }
    // Waits until every earlier job has ended: what they left for this one is there to take.
    void awaitTurn();
    // Ends the job: its output goes out in its turn.
    void end();

private:
    OrderedJobs& jobs_;
    unsigned index_;
    std::uint64_t job_ = 0;
    Output output_;
};

// Runs work(lane) on laneCount(settings) threads, this one among them, each with a lane of its
// own; returns when all have ended. Throws the first failure of any of them, or
// std::system_error when writing fails or a thread cannot start.
void runOrderedJobs(OrderedJobsSettings settings, const std::function<void(JobLane&)>& work);

}  // namespace diradez::cli
