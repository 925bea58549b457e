// A seeded random order of the whole numbers 0 to size-1, each exactly once, told one place at
// a time in constant memory and time. A keyed Feistel network permutes the smallest domain of
// 2^k values that holds them; a value that lands outside 0 to size-1 is sent through the
// network again until it lands inside (cycle walking), which on average takes fewer than two
// passes since the domain is less than twice the size.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

namespace diradez::numbers {

class SpaceShuffle {
public:
    // size at least 1 and below 2^62.
    SpaceShuffle(std::uint64_t size, std::uint32_t seed) : size_(size) {
        const int bits = std::max(2, static_cast<int>(std::bit_width(size - 1)));
        highBits_ = bits / 2;
        lowBits_ = bits - highBits_;
        std::uint64_t state = seed;
        for (RoundKey& key : keys_) {
            key.add = mix(state += kGolden);
            key.multiply = mix(state += kGolden) | 1;
        }
    }

    // The value at this place of the order; place below size.
    std::uint64_t at(std::uint64_t place) const {
        std::uint64_t value = permute(place);
        while (value >= size_)
            value = permute(value);
        return value;
    }

private:
    static constexpr int kRounds = 6;
    static constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15u;

    // A round's key: what it adds to the half, and the odd number it multiplies it by.
    struct RoundKey {
        std::uint64_t add;
        std::uint64_t multiply;
    };

    // A 64-bit finaliser that spreads every input bit over every output bit.
    static std::uint64_t mix(std::uint64_t x) {
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
        return x ^ (x >> 31);
    }

    // One pass through the network over the domain of highBits_ + lowBits_ bits. The halves
    // may differ by a bit, so they trade sizes each round; an even number of rounds puts
    // them back. A round's function is one keyed multiplication whose top bits, which depend
    // on every bit of the half, are taken.
    std::uint64_t permute(std::uint64_t value) const {
        int high = highBits_;
        int low = lowBits_;
        std::uint64_t left = value >> low;
        std::uint64_t right = value & ((std::uint64_t{1} << low) - 1);
        for (const RoundKey& key : keys_) {
            const std::uint64_t mixed = left ^ (((right + key.add) * key.multiply) >> (64 - high));
            left = right;
            right = mixed;
            std::swap(high, low);
        }
        return (left << low) | right;
    }

    std::uint64_t size_;
    int highBits_;
    int lowBits_;
    std::array<RoundKey, kRounds> keys_;
};

}  // namespace diradez::numbers
