// The C++ heap blocks the process holds, for the soak test: its executable replaces the global
// operator new and delete with ones that count. Every allocation of our code, the standard
// library's and the test's own goes through them; the system's (Wine's or Windows') does not,
// so a growth here is ours and a growth only in private memory is the platform's.
#pragma once

#include <cstddef>

namespace guitest {

struct LiveAllocations {
    long long blocks = 0;
    long long bytes = 0;
};

LiveAllocations liveAllocations();

}  // namespace guitest
