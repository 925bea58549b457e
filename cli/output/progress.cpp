#include "output/progress.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "platform/platform.h"

namespace diradez::cli {
namespace {

using namespace std::chrono_literals;

// In place, a few times a second: often enough to look alive, rarely enough to cost nothing.
constexpr auto kDrawInterval = 250ms;
// As plain lines, seldom enough not to fill a log.
constexpr auto kPlainLineInterval = 10s;

// 1234567 as "1,234,567".
std::string grouped(std::uint64_t number) {
    const std::string digits = std::to_string(number);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

// "950/s", "12.3k/s", "45.6M/s", "1.2G/s".
std::string rate(double perSecond) {
    static constexpr struct {
        double scale;
        const char* suffix;
    } kScales[] = {{1e9, "G"}, {1e6, "M"}, {1e3, "k"}};
    char text[32];
    for (const auto& scale : kScales) {
        if (perSecond >= scale.scale) {
            std::snprintf(text, sizeof text, "%.1f%s/s", perSecond / scale.scale, scale.suffix);
            return text;
        }
    }
    std::snprintf(text, sizeof text, "%.0f/s", perSecond);
    return text;
}

// "0:00:03", "12:34:56".
std::string clockTime(double seconds) {
    const auto whole = static_cast<std::uint64_t>(std::max(seconds, 0.0) + 0.5);
    char text[32];
    std::snprintf(text, sizeof text, "%llu:%02u:%02u", static_cast<unsigned long long>(whole / 3600),
                  static_cast<unsigned>(whole / 60 % 60), static_cast<unsigned>(whole % 60));
    return text;
}

// "1 number", "2 numbers".
std::string counted(std::uint64_t count, std::string_view item) {
    std::string text(item);
    if (count != 1) text += 's';
    return text;
}

double secondsOf(std::chrono::steady_clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

double perSecond(const ProgressState& state) {
    const double seconds = secondsOf(state.elapsed);
    return seconds > 0 ? static_cast<double>(state.done) / seconds : 0;
}

}  // namespace

std::string progressLine(const ProgressState& state) {
    std::string line(state.command);
    line += ": ";
    line += grouped(state.done);
    if (state.total) {
        line += " of ";
        line += grouped(*state.total);
    }
    line += ' ';
    line += counted(state.total ? *state.total : state.done, state.items);
    if (state.share) {
        char percent[16];
        std::snprintf(percent, sizeof percent, " (%.1f%%)", 100 * std::clamp(*state.share, 0.0, 1.0));
        line += percent;
    }
    line += ", ";
    line += rate(perSecond(state));
    if (state.share && *state.share > 0) {
        const double seconds = secondsOf(state.elapsed);
        line += ", ";
        line += clockTime(seconds / std::min(*state.share, 1.0) - seconds);
        line += " left";
    }
    return line;
}

std::string summaryLine(const ProgressState& state) {
    std::string line = "diradez-cli ";
    line += state.command;
    line += ": ";
    line += grouped(state.done);
    line += ' ';
    line += counted(state.done, state.items);
    line += " in ";
    line += clockTime(secondsOf(state.elapsed));
    line += ", ";
    line += rate(perSecond(state));
    if (!state.repeatWith.empty()) {
        line += ", with ";
        line += state.repeatWith;
    }
    return line;
}

Progress Progress::off() {
    return Progress();
}

Progress::Progress(std::string_view command, std::string_view items) : on_(true), line_(std::make_unique<Line>()) {
    line_->drawing = !isTerminal(Stream::error) ? Drawing::plainLines
                     : shareATerminal()         ? Drawing::summaryOnly
                                                : Drawing::inPlace;
    line_->command = command;
    line_->items = items;
    line_->start = Clock::now();
}

Progress Progress::ofCount(std::string_view command, std::string_view items, std::uint64_t total) {
    Progress progress(command, items);
    progress.line_->total = total;
    progress.start();
    return progress;
}

Progress Progress::ofInput(std::string_view command, std::string_view items) {
    Progress progress(command, items);
    // Where a regular file stands tells how far a run has come.
    if (const std::optional<RegularInput> input = regularStandardInput()) {
        progress.line_->inputStart = std::min(input->position, input->size);
        progress.line_->inputSize = input->size - progress.line_->inputStart;
    }
    progress.start();
    return progress;
}

void Progress::start() {
    if (line_->drawing != Drawing::summaryOnly) timer_ = std::thread([line = line_.get()] { tick(*line); });
}

void Progress::tick(Line& line) {
    const auto interval = line.drawing == Drawing::plainLines ? kPlainLineInterval : kDrawInterval;
    std::unique_lock lock(line.mutex);
    for (Clock::time_point due = line.start + interval;; due += interval) {
        if (line.wake.wait_until(lock, due, [&] { return line.stopping; })) return;
        line.draw(Clock::now());
    }
}

void Progress::stop() {
    if (!timer_.joinable()) return;
    {
        const std::lock_guard lock(line_->mutex);
        line_->stopping = true;
    }
    line_->wake.notify_all();
    timer_.join();
}

ProgressState Progress::Line::stateAt(std::uint64_t count, Clock::time_point now) const {
    ProgressState state{command, items, count, total, std::nullopt, now - start};
    if (total) {
        state.share = *total == 0 ? 1.0 : static_cast<double>(count) / static_cast<double>(*total);
    } else if (inputSize) {
        const std::uint64_t read = std::max(standardInputPosition(), inputStart) - inputStart;
        state.share = *inputSize == 0 ? 1.0 : static_cast<double>(read) / static_cast<double>(*inputSize);
    }
    return state;
}

void Progress::Line::draw(Clock::time_point now) {
    std::string text = progressLine(stateAt(done.load(std::memory_order_relaxed), now));
    if (drawing == Drawing::plainLines) {
        write(text + '\n');
        return;
    }
    text.resize(std::min(text.size(), room()));
    // Spaces cover what is left of a longer line drawn before.
    const std::size_t width = std::min(std::max(text.size(), drawnWidth), room());
    std::string frame = "\r";
    frame += text;
    frame.append(width - text.size(), ' ');
    write(frame);
    drawnWidth = text.size();
}

// A line as wide as the terminal wraps, at once or with the next character, on many terminals.
std::size_t Progress::Line::room() const {
    const std::optional<int> columns = terminalColumns(Stream::error);
    return columns ? static_cast<std::size_t>(std::max(*columns - 1, 1)) : std::string::npos;
}

Progress::~Progress() {
    if (!on_) return;
    stop();
    if (line_->drawnWidth > 0) line_->write(line_->clearing());
}

std::string Progress::Line::clearing() const {
    if (drawnWidth == 0) return {};
    std::string text = "\r";
    text.append(std::min(drawnWidth, room()), ' ');
    text += '\r';
    return text;
}

void Progress::finish(std::uint64_t done, std::string_view repeatWith) {
    if (!on_) return;
    stop();
    std::string text = line_->clearing();
    ProgressState state = line_->stateAt(done, Clock::now());
    state.repeatWith = repeatWith;
    text += summaryLine(state);
    text += '\n';
    line_->write(text);
    on_ = false;
}

void Progress::Line::write(std::string_view text) {
    if (!writable) return;
    try {
        writeAll(Stream::error, text);
    } catch (const std::exception&) {
        writable = false;
    }
}

}  // namespace diradez::cli
