#include "diradez/clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace diradez {
namespace {

std::atomic<SecondsClock> currentClock{&systemSeconds};

}  // namespace

std::int64_t systemSeconds() {
    return static_cast<std::int64_t>(std::time(nullptr));
}

void setSecondsClock(SecondsClock clock) {
    currentClock = clock != nullptr ? clock : &systemSeconds;
}

std::uint32_t clockSeed() {
    return static_cast<std::uint32_t>(currentClock.load()());
}

std::uint32_t subSecondSeed() {
    const auto ticks = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    return static_cast<std::uint32_t>(ticks ^ (ticks >> 32));
}

}  // namespace diradez
