#include "diradez/clock.h"

#include <atomic>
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

}  // namespace diradez
