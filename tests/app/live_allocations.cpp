#include "live_allocations.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace guitest {
namespace {

// The modal helpers allocate from their own threads.
std::atomic<long long> blocks{0};
std::atomic<long long> bytes{0};

void* allocate(std::size_t size) noexcept {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block) {
        blocks.fetch_add(1, std::memory_order_relaxed);
        bytes.fetch_add(static_cast<long long>(_msize(block)), std::memory_order_relaxed);
    }
    return block;
}

void release(void* block) noexcept {
    if (!block) return;
    blocks.fetch_sub(1, std::memory_order_relaxed);
    bytes.fetch_sub(static_cast<long long>(_msize(block)), std::memory_order_relaxed);
    std::free(block);
}

void* allocateOrThrow(std::size_t size) {
    if (void* block = allocate(size)) return block;
    throw std::bad_alloc();
}

}  // namespace

LiveAllocations liveAllocations() {
    return {blocks.load(), bytes.load()};
}

}  // namespace guitest

// Over-aligned new and delete stay the library's, uncounted: no type of ours is over-aligned.
void* operator new(std::size_t size) {
    return guitest::allocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return guitest::allocateOrThrow(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return guitest::allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return guitest::allocate(size);
}
void operator delete(void* block) noexcept {
    guitest::release(block);
}
void operator delete[](void* block) noexcept {
    guitest::release(block);
}
void operator delete(void* block, std::size_t) noexcept {
    guitest::release(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    guitest::release(block);
}
void operator delete(void* block, const std::nothrow_t&) noexcept {
    guitest::release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    guitest::release(block);
}
