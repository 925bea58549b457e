#include "finding/input_jobs.h"

#include <exception>

#include "finding/piece_scan.h"

namespace diradez::cli {

bool InputJobs::claim(InputJob& job) {
    const std::lock_guard lock(mutex_);
    if (!current_) {
        if (nextName_ == names_.size()) return false;
        openNext();
    }
    job.ticket = nextTicket_++;
    job.input = current_;
    const RunInput& input = *current_;
    if (!input.opened || !input.opened->places()) {
        job.whole = true;
        job.last = true;
        current_.reset();
        return true;
    }
    const std::uint64_t end = input.opened->places()->end;
    job.whole = false;
    job.start = next_;
    job.end = end - next_ > pieceSize_ ? next_ + pieceSize_ : end;
    // A piece's scan reads a few bytes past its end: the last piece takes them in.
    if (end - job.end < PieceScanner::kSlack) job.end = end;
    job.last = job.end == end;
    next_ = job.end;
    if (job.last) current_.reset();
    return true;
}

bool InputJobs::isOneJob() {
    const std::lock_guard lock(mutex_);
    if (names_.size() != 1) return false;
    if (nextName_ == 0) openNext();
    return current_ && (!current_->opened || !current_->opened->places());
}

void InputJobs::openNext() {
    current_ = std::make_shared<RunInput>(names_[nextName_++]);
    try {
        current_->opened = std::make_unique<ScannedInput>(current_->name);
    } catch (const std::exception& error) {
        current_->failure = error.what();
        return;
    }
    if (const auto& places = current_->opened->places()) next_ = places->start;
}

}  // namespace diradez::cli
