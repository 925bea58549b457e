// The clock that seeds generation: whole seconds since 1970-01-01 00:00 UTC. Tests and tools
// may put another clock in its place.
#pragma once

#include <cstdint>

namespace diradez {

using SecondsClock = std::int64_t (*)();

// The system's calendar time in seconds, or -1 when the system cannot tell.
std::int64_t systemSeconds();

// Puts a clock in place of the system's; nullptr puts the system's back.
void setSecondsClock(SecondsClock clock);

// The current clock reading as a seed: its low 32 bits, so the failure value -1 gives a seed
// with all 32 bits set.
std::uint32_t clockSeed();

// A seed from the calendar clock at its finest resolution, so that two runs within one second
// differ: what generation takes when no seed is given (the command line, the extension).
std::uint32_t subSecondSeed();

}  // namespace diradez
