// The progress line of a long run (--progress) on standard error, saying how many are done and
// how fast, and, when the end is known, the share done and the time left. A thread of its own
// draws it on a timer, however slowly the input comes. On a terminal it is redrawn in place a
// few times a second, cut to the terminal's width; where standard error is no terminal (a log),
// a plain line is written now and then; where standard output is the same terminal, whose lines
// it would land among, none is drawn. At the end one summary line. Standard output never sees
// any of it.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace diradez::cli {

// Where a run stands, as the progress line tells it.
struct ProgressState {
    std::string_view command;  // "generate"
    std::string_view items;    // "number": one of what is counted, "s" added for more
    std::uint64_t done = 0;
    std::optional<std::uint64_t> total;  // the count to make, when known
    std::optional<double> share;         // 0 to 1, when known
    std::chrono::steady_clock::duration elapsed{};
    // For the summary: the option that repeats a run that chose for itself ("--seed 1234"), or
    // empty.
    std::string_view repeatWith = {};
};

// While running: "generate: 1,200 of 4,800 numbers (25.0%), 1.2k/s, 0:00:03 left".
std::string progressLine(const ProgressState& state);

// At the end: "diradez-cli generate: 4,800 numbers in 0:00:04, 1.2k/s", then ", with --seed
// 1234" when the state names how to repeat the run.
std::string summaryLine(const ProgressState& state);

class Progress {
public:
    // No line at all: update and finish do nothing.
    static Progress off();

    // A run that makes total items: the share done is items done over total.
    static Progress ofCount(std::string_view command, std::string_view items, std::uint64_t total);

    // A run over standard input: the share done is the part of it read so far, when it is a
    // regular file; otherwise only the count and the rate show.
    static Progress ofInput(std::string_view command, std::string_view items);

    Progress(Progress&& other) noexcept
        : on_(std::exchange(other.on_, false)), line_(std::move(other.line_)), timer_(std::move(other.timer_)) {}
    // A run that ends early, by an error, leaves no half line for the error message to land on.
    ~Progress();

    explicit operator bool() const { return on_; }

    // Says how many items are done; cheap enough for every item, from any thread. The line is
    // drawn on a timer of its own, so it moves on while the run waits for its input.
    void update(std::uint64_t done) {
        if (on_) line_->done.store(done, std::memory_order_relaxed);
    }

    // Stops the timer, clears the line and writes the summary line in its place; repeatWith as
    // ProgressState's.
    void finish(std::uint64_t done, std::string_view repeatWith = {});

private:
    using Clock = std::chrono::steady_clock;

    // How the line shows, by where standard output and standard error go.
    enum class Drawing { inPlace, plainLines, summaryOnly };

    // What the timer's thread shares with the run; it stays in one place when a Progress moves.
    struct Line {
        Drawing drawing = Drawing::summaryOnly;
        std::string command;
        std::string items;
        std::optional<std::uint64_t> total;
        std::optional<std::uint64_t> inputSize;  // from the start position to the end of the file
        std::uint64_t inputStart = 0;
        Clock::time_point start;
        std::atomic<std::uint64_t> done{0};

        std::mutex mutex;  // over what follows, and the drawing
        std::condition_variable wake;
        bool stopping = false;
        bool writable = true;  // false once a write to standard error has failed
        std::size_t drawnWidth = 0;

        ProgressState stateAt(std::uint64_t count, Clock::time_point now) const;
        void draw(Clock::time_point now);
        // Blanks the drawn line and puts the cursor at its start.
        std::string clearing() const;
        // Writes to standard error; a progress line that cannot be written is given up, not the run.
        void write(std::string_view text);
        // The most a line drawn in place may take: a line that wraps leaves a stale row behind.
        std::size_t room() const;
    };

    Progress() = default;
    Progress(std::string_view command, std::string_view items);
    // Starts the timer's thread, when the line is drawn before the end.
    void start();
    // Runs on the timer's thread until stopped.
    static void tick(Line& line);
    // Stops and joins the timer's thread.
    void stop();

    bool on_ = false;
    std::unique_ptr<Line> line_;
    std::thread timer_;
};

// A LineReader sink that passes everything on to sink and counts the lines for a Progress.
template <typename Sink>
class CountingSink {
public:
    CountingSink(Sink& sink, Progress& progress) : sink_(sink), progress_(progress) {}

    void line(std::string_view text) {
        sink_.line(text);
        progress_.update(++lines_);
    }
    void longLineStart(std::string_view head) { sink_.longLineStart(head); }
    void longLinePart(std::string_view part) { sink_.longLinePart(part); }
    void longLineEnd() {
        sink_.longLineEnd();
        progress_.update(++lines_);
    }

    std::uint64_t lines() const { return lines_; }

private:
    Sink& sink_;
    Progress& progress_;
    std::uint64_t lines_ = 0;
};

}  // namespace diradez::cli
