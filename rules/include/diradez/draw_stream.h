// The long draws of a seeded RandomSource, several at a time: each draw of a group is worked
// out from the group's starting state, so the multiplications need not wait on each other.
// Used where numbers are made by the million; the draws are exactly those of RandomSource.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace diradez {
namespace detail {

// k steps of X = X x M + 1 at once: X x multiplier + increment (mod 2^64).
struct DrawStep {
    std::uint64_t multiplier;
    std::uint64_t increment;
    constexpr std::uint64_t apply(std::uint64_t x) const { return x * multiplier + increment; }
};

inline constexpr std::size_t kMaxDrawGroup = 16;

constexpr std::array<DrawStep, kMaxDrawGroup> makeDrawSteps() {
    constexpr std::uint64_t kMultiplier = (std::uint64_t{346} << 32) + 20021u;
    std::array<DrawStep, kMaxDrawGroup> steps{};
    DrawStep step{kMultiplier, 1};
    for (DrawStep& s : steps) {
        s = step;
        step = {step.multiplier * kMultiplier, step.increment * kMultiplier + 1};
    }
    return steps;
}

// kDrawSteps[i] advances i + 1 steps.
inline constexpr std::array<DrawStep, kMaxDrawGroup> kDrawSteps = makeDrawSteps();

}  // namespace detail

class DrawStream {
public:
    static constexpr std::size_t kMaxGroup = detail::kMaxDrawGroup;

    // As RandomSource::seed: the 64-bit state is the seed in its low word.
    explicit DrawStream(std::uint32_t seed) : state_(seed) {}

    // The next N long draws, in the order RandomSource::longDraw gives them.
    template <std::size_t N>
    std::array<std::uint32_t, N> longDraws() {
        static_assert(N >= 1 && N <= kMaxGroup);
        std::array<std::uint32_t, N> draws;
        for (std::size_t i = 0; i < N; ++i) {
            draws[i] = static_cast<std::uint32_t>(detail::kDrawSteps[i].apply(state_) >> 32) & 0x7FFFFFFFu;
        }
        state_ = detail::kDrawSteps[N - 1].apply(state_);
        return draws;
    }

    // Passes over the next `draws` long draws without making them, in time that grows with the
    // number of bits of `draws`: a stream can start where another's part of the draws ends.
    void skip(std::uint64_t draws) {
        detail::DrawStep step = detail::kDrawSteps[0];
        for (; draws != 0; draws >>= 1) {
            if (draws & 1) state_ = step.apply(state_);
            step = {step.multiplier * step.multiplier, step.multiplier * step.increment + step.increment};
        }
    }

    // As RandomSource::random: 0 to n - 1, or 0 without a draw when n is 0.
    std::uint32_t random(std::uint32_t n) { return n == 0 ? 0 : longDraws<1>()[0] % n; }

private:
    template <std::size_t N>
    friend class DrawLanes;

    std::uint64_t state_;
};

// The draws of a DrawStream for a caller that always takes N at a time: each place of a group
// has a state of its own that steps N draws at once, so all of them step by the same constants
// and the work of a group is N independent multiplications. The stream it starts from is left
// as it was.
template <std::size_t N>
class DrawLanes {
public:
    static_assert(N >= 1 && N <= DrawStream::kMaxGroup);

    explicit DrawLanes(const DrawStream& stream) {
        for (std::size_t i = 0; i < N; ++i)
            states_[i] = detail::kDrawSteps[i].apply(stream.state_);
    }

    // What longDraws<N>() would give.
    std::array<std::uint32_t, N> next() {
        constexpr detail::DrawStep kGroupStep = detail::kDrawSteps[N - 1];
        std::array<std::uint32_t, N> draws;
        for (std::size_t i = 0; i < N; ++i) {
            draws[i] = static_cast<std::uint32_t>(states_[i] >> 32) & 0x7FFFFFFFu;
            states_[i] = kGroupStep.apply(states_[i]);
        }
        return draws;
    }

private:
    std::array<std::uint64_t, N> states_{};
};

}  // namespace diradez
