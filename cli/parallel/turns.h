// Threads that write their results in ticket order: each waits for its ticket's turn, and
// passes the turn on when its output is written. The first failure among them ends every wait.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>

namespace diradez::cli {

class Turns {
public:
    // Thrown in a thread waiting for a turn that will not come, since another thread failed.
    struct Stopped {};

    void waitFor(std::uint64_t ticket) {
        std::unique_lock lock(mutex_);
        turnPassed_.wait(lock, [&] { return turn_ == ticket || failure_; });
        if (turn_ != ticket) throw Stopped{};
    }

    void pass(std::uint64_t ticket) {
        {
            const std::lock_guard lock(mutex_);
            turn_ = ticket + 1;
        }
        turnPassed_.notify_all();
    }

    // Keeps the first failure, the one reported.
    void fail(std::exception_ptr failure) {
        {
            const std::lock_guard lock(mutex_);
            if (!failure_) failure_ = failure;
        }
        turnPassed_.notify_all();
    }

    bool failed() {
        const std::lock_guard lock(mutex_);
        return failure_ != nullptr;
    }

    // Once every thread has ended: throws the first failure, if there was one.
    void rethrowFailure() const {
        if (failure_) std::rethrow_exception(failure_);
    }

private:
    std::mutex mutex_;
    std::condition_variable turnPassed_;
    std::uint64_t turn_ = 0;  // the ticket whose output goes next
    std::exception_ptr failure_;
};

}  // namespace diradez::cli
