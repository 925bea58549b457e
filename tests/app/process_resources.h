// What the process holds of the system's resources, for the soak test: GDI objects, USER
// objects and private memory. Windows reports all three directly. Wine reports none (its
// GetGuiResources is not implemented and PrivateUsage reads 0), so there the figures come from
// walking the handle tables and the address space instead; `how` says which way was taken.
#pragma once

#include <cstddef>
#include <string>

namespace guitest {

struct ProcessResources {
    unsigned long gdiObjects = 0;
    unsigned long userObjects = 0;
    std::size_t privateBytes = 0;
    std::string how;  // where the three figures came from
};

ProcessResources measureProcessResources();

// Top-level windows of the calling thread, visible or not.
int threadWindowCount();

}  // namespace guitest
