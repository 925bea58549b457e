#include "generating/unique_methods.h"

#include <algorithm>

#include "generating/number_space.h"
#include "generating/seen_places.h"

namespace diradez::cli {

void writeRedrawnUnique(NumberWriter& writer,
                        const GenerateOptions& options,
                        std::uint32_t seed,
                        const MadeSoFar& madeSoFar) {
    DrawStream stream(seed);
    const LayoutRequest request = options.request();
    const NumberSpace space(request);
    SeenPlaces written(options.count);
    for (std::uint64_t made = 0; made < options.count; madeSoFar(made)) {
        const std::uint64_t stepEnd = made + std::min(options.count - made, kMadeSoFarStep);
        while (made < stepEnd) {
            const LayoutDraw draw = drawLayout(stream, request);
            if (!written.insert(static_cast<std::uint32_t>(space.placeOf(draw)))) continue;
            writer.write(draw);
            ++made;
        }
    }
}

}  // namespace diradez::cli
