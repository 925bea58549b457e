// The places of the numbers generate --unique has written on its redraw path: an
// open-addressing set sized for the count asked for, so that its memory follows the count,
// not how many numbers exist (8 MiB for a million persons' numbers, whose places fit 32 bits;
// twice that for codes).
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace diradez::numbers {

template <typename Place>
class SeenPlaces {
public:
    // Room for count places at a load of at most a half.
    explicit SeenPlaces(std::uint64_t count)
        : slots_(static_cast<std::size_t>(std::bit_ceil(std::max<std::uint64_t>(16, 2 * count)))),
          shift_(64 - std::countr_zero(slots_.size())) {}

    // Marks the place; false when it was marked already. place below the highest Place.
    bool insert(Place place) {
        const Place stored = place + 1;  // 0 marks an empty slot
        const std::size_t last = slots_.size() - 1;
        for (auto slot = static_cast<std::size_t>((std::uint64_t{place} * kSpread) >> shift_);;
             slot = (slot + 1) & last) {
            if (slots_[slot] == stored) return false;
            if (slots_[slot] == 0) {
                slots_[slot] = stored;
                return true;
            }
        }
    }

private:
    // Fibonacci hashing: the top bits of the product depend on every bit of the place.
    static constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15u;

    std::vector<Place> slots_;
    int shift_;
};

}  // namespace diradez::numbers
