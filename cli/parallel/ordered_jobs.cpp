/*
 * Runs one work function on several threads, each with a JobLane that ties its output to the job
 * it has begun. A lane's blocks wait in Turns for that job before they reach the destination;
 * end() flushes the rest, calls finished and passes the turn on. The first failure, from the work,
 * the destination or the start of a thread, is thrown from run() after the joins.
 */
#include "parallel/ordered_jobs.h"

#include <algorithm>
#include <exception>
#include <thread>
#include <utility>
#include <vector>

#include "parallel/turns.h"

namespace diradez::cli {

class OrderedJobs {
public:
    explicit OrderedJobs(OrderedJobsSettings settings) : settings_(std::move(settings)) {
        // Settled before any thread starts, so that the loop in run() and JobLane::threads() agree
        // on the lowered number.
        settings_.threads = laneCount(settings_);
    }

    void run(const std::function<void(JobLane&)>& work) {
        std::vector<std::thread> helpers;
        try {
            for (unsigned index = 1; index < settings_.threads; ++index)
                helpers.emplace_back([this, &work, index] { runLane(index, work); });
        } catch (...) {
            turns_.fail(std::current_exception());  // ends the waits of the lanes started
        }
        // Runs even when a helper could not start; the work then learns of it from stopped(), or
        // from a wait for a turn that has not come.
        runLane(0, work);
        for (std::thread& helper : helpers)
            helper.join();
        turns_.rethrowFailure();
    }

private:
    friend class JobLane;

    void runLane(unsigned index, const std::function<void(JobLane&)>& work) {
        try {
            JobLane lane(*this, index);
            work(lane);
        } catch (const Turns::Stopped&) {
            // Another thread's failure ends the run; it is the one reported.
        } catch (...) {
            turns_.fail(std::current_exception());
        }
    }

    OrderedJobsSettings settings_;
    Turns turns_;  // by job
};

unsigned laneCount(const OrderedJobsSettings& settings) {
    // If a lane takes 3 MiB, 40 MiB hold 13, so 16 threads asked for become 13. The two sizes must
    // not both be zero.
    const std::size_t most = kMostLaneMemory / (settings.outputBlock + settings.laneMemory);
    return static_cast<unsigned>(std::clamp<std::size_t>(settings.threads, 1, std::max<std::size_t>(most, 1)));
}

unsigned threadCount(std::optional<unsigned> chosen) {
    return chosen ? *chosen : std::clamp(std::thread::hardware_concurrency(), 1u, kDefaultMostThreads);
}

JobLane::JobLane(OrderedJobs& jobs, unsigned index)
    : jobs_(jobs), index_(index), output_(jobs.settings_.outputBlock, [this](std::string_view block) {
          // Reads job_ anew for each block, so begin() must come before the job's first output.
          jobs_.turns_.waitFor(job_);
          jobs_.settings_.destination(block);
      }) {}

unsigned JobLane::threads() const {
    return jobs_.settings_.threads;
}

bool JobLane::stopped() const {
    return jobs_.turns_.failed();
}

void JobLane::awaitTurn() {
    jobs_.turns_.waitFor(job_);
}

void JobLane::end() {
    output_.flush();
    awaitTurn();  // for a job that made nothing
    if (jobs_.settings_.finished) jobs_.settings_.finished(job_);
    jobs_.turns_.pass(job_);
}

void runOrderedJobs(OrderedJobsSettings settings, const std::function<void(JobLane&)>& work) {
    OrderedJobs(std::move(settings)).run(work);
}

}  // namespace diradez::cli
