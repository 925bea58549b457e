#include "process_resources.h"

#include <windows.h>

// After windows.h, which it needs.
#include <psapi.h>

#include <cstdint>

namespace guitest {
namespace {

// Wine and Windows keep GDI and USER handles in tables indexed by the low 16 bits of the
// handle, and accept a handle given by those bits alone; every table entry is tried.
constexpr std::uintptr_t kHandleSpace = 0x10000;

unsigned long liveGdiObjects() {
    unsigned long count = 0;
    for (std::uintptr_t value = 1; value < kHandleSpace; ++value) {
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(value)) != 0) ++count;
    }
    return count;
}

// Windows, menus, icons and cursors: the USER objects a program of ours can hold.
unsigned long liveUserObjects() {
    unsigned long count = 0;
    const DWORD self = GetCurrentProcessId();
    for (std::uintptr_t value = 2; value < kHandleSpace; value += 2) {
        const auto handle = reinterpret_cast<HANDLE>(value);
        if (IsWindow(static_cast<HWND>(handle))) {
            DWORD process = 0;
            GetWindowThreadProcessId(static_cast<HWND>(handle), &process);
            if (process == self) ++count;
        } else if (IsMenu(static_cast<HMENU>(handle))) {
            ++count;
        } else {
            ICONINFO info{};
            if (GetIconInfo(static_cast<HICON>(handle), &info)) {
                ++count;
                if (info.hbmMask) DeleteObject(info.hbmMask);
                if (info.hbmColor) DeleteObject(info.hbmColor);
            }
        }
    }
    return count;
}

// Committed memory that belongs to this process alone, region by region.
std::size_t committedPrivateBytes() {
    std::size_t total = 0;
    MEMORY_BASIC_INFORMATION region{};
    const char* address = nullptr;
    while (VirtualQuery(address, &region, sizeof region) == sizeof region) {
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
        const char* next = static_cast<const char*>(region.BaseAddress) + region.RegionSize;
        if (next <= address) break;
        address = next;
    }
    return total;
}

BOOL CALLBACK countWindow(HWND, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

}  // namespace

ProcessResources measureProcessResources() {
    ProcessResources resources;
    // The icon walk makes and deletes bitmaps of its own, so GDI objects are counted last.
    const unsigned long user = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    const unsigned long gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    if (gdi != 0 && user != 0) {
        resources.gdiObjects = gdi;
        resources.userObjects = user;
        resources.how = "GetGuiResources";
    } else {
        resources.userObjects = liveUserObjects();
        resources.gdiObjects = liveGdiObjects();
        resources.how = "handle tables walked";
    }
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof memory;
    if (GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&memory), sizeof memory) &&
        memory.PrivateUsage != 0) {
        resources.privateBytes = memory.PrivateUsage;
        resources.how += ", PrivateUsage";
    } else {
        resources.privateBytes = committedPrivateBytes();
        resources.how += ", private committed regions walked";
    }
    return resources;
}

int threadWindowCount() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), &countWindow, reinterpret_cast<LPARAM>(&count));
    return count;
}

}  // namespace guitest
