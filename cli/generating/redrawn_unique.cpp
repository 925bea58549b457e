#include "generating/redrawn_unique.h"

#include <algorithm>
#include <array>
#include <memory>

#include "generating/unique_numbers.h"

namespace diradez::cli {

void writeRedrawnUnique(NumberWriter& writer,
                        const GenerateOptions& options,
                        std::uint32_t seed,
                        const MadeSoFar& madeSoFar) {
    DrawStream stream(seed);
    // The numbers written so far: one set for each of a sex's second characters.
    std::array<std::unique_ptr<UniqueNumbers>, 2> written;
    for (int variant = 0; variant < variantCount(options.kind); ++variant)
        written[static_cast<std::size_t>(variant)] = std::make_unique<UniqueNumbers>();
    const LayoutRequest request = options.request();
    for (std::uint64_t made = 0; made < options.count; madeSoFar(made)) {
        const std::uint64_t stepEnd = made + std::min(options.count - made, kMadeSoFarStep);
        while (made < stepEnd) {
            const LayoutDraw draw = drawLayout(stream, request);
            if (!written[static_cast<std::size_t>(draw.variant)]->insert(draw.region, draw.sex,
                                                                         serialIndex(draw.serial))) {
                continue;
            }
            writer.write(draw);
            ++made;
        }
    }
}

}  // namespace diradez::cli
