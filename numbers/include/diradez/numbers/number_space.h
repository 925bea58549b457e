// Every number a run of generate allows, each at a place of its own: from the most significant
// end, region choice, sex choice, the sex's character, serial. generate --unique keeps its
// written numbers by place, and shuffles the places when it asks for most of them.
#pragma once

#include <cstdint>

#include "diradez/bulk_generate.h"
#include "diradez/layout_generate.h"
#include "diradez/region.h"

namespace diradez::numbers {

// Serials 0 to 9999999: the seven digits between position 2 and the check digit, which with
// the region and position 2 fix the number.
inline constexpr std::uint32_t kSerialCount = 10'000'000;

class NumberSpace {
public:
    explicit NumberSpace(const LayoutRequest& request) : request_(request) {}

    std::uint64_t size() const { return regions() * sexes() * variants() * kSerialCount; }

    // The place of a number of the request.
    std::uint64_t placeOf(const LayoutDraw& draw) const {
        const std::uint64_t region = request_.region ? 0 : static_cast<std::uint64_t>(draw.region);
        const std::uint64_t sex = request_.sex ? 0 : static_cast<std::uint64_t>(draw.sex - 1);
        const auto variant = static_cast<std::uint64_t>(draw.variant);
        return ((region * sexes() + sex) * variants() + variant) * kSerialCount + serialIndex(draw.serial);
    }

    // The number at a place below size().
    LayoutDraw at(std::uint64_t place) const {
        std::uint64_t choice = place / kSerialCount;
        LayoutDraw draw;
        draw.variant = static_cast<int>(choice % variants());
        choice /= variants();
        draw.region = request_.region ? static_cast<int>(*request_.region) : static_cast<int>(choice / sexes());
        draw.sex = request_.sex ? static_cast<int>(*request_.sex) : 1 + static_cast<int>(choice % sexes());
        auto serial = static_cast<std::uint32_t>(place % kSerialCount);
        for (auto digit = draw.serial.rbegin(); digit != draw.serial.rend(); ++digit) {
            *digit = serial % 10;
            serial /= 10;
        }
        return draw;
    }

private:
    std::uint64_t regions() const { return request_.region ? 1 : kRegionCount; }
    std::uint64_t sexes() const { return request_.sex ? 1 : 2; }
    std::uint64_t variants() const { return static_cast<std::uint64_t>(variantCount(request_.layout)); }

    LayoutRequest request_;
};

}  // namespace diradez::numbers
