/*
 * Writes distinct numbers by drawing from the seed's stream and skipping those whose place is
 * already in a set. Codes and layouts share one loop, and differ in how they draw, find a place
 * and write.
 */
#include "generating/unique_methods.h"

#include <algorithm>

#include "generating/number_space.h"
#include "generating/seen_places.h"

namespace diradez::cli {
namespace {

// Draws with draw() until count values have places not seen before, writing each of them.
template <typename Place, typename Draw, typename PlaceOf, typename Write>
void redrawRepeats(std::uint64_t count, const MadeSoFar& madeSoFar, Draw draw, PlaceOf placeOf, Write write) {
    SeenPlaces<Place> written(count);
    // The callback runs after each step, so its last call gets count itself; a count of 0 makes no
    // call.
    for (std::uint64_t made = 0; made < count; madeSoFar(made)) {
        const std::uint64_t stepEnd = made + std::min(count - made, kMadeSoFarStep);
        while (made < stepEnd) {
            const auto drawn = draw();
            // A repeat uses up its draws but leaves made alone, so the loop ends only if at least
            // count distinct places can be drawn.
            if (!written.insert(static_cast<Place>(placeOf(drawn)))) continue;
            write(drawn);
            ++made;
        }
    }
}

}  // namespace

void writeRedrawnUnique(NumberWriter& writer,
                        const GenerateOptions& options,
                        std::uint32_t seed,
                        const MadeSoFar& madeSoFar) {
    DrawStream stream(seed);
    if (const CodeRow* code = options.code) {
        redrawRepeats<std::uint64_t>(
            options.count, madeSoFar, [&] { return code->drawPlace(stream); }, [](std::uint64_t place) { return place; },
            [&](std::uint64_t place) { writer.writeCode(*code, place); });
        return;
    }
    const LayoutRequest request = options.request();
    const NumberSpace space(request);
    // Places are kept in 32 bits here, so two numbers must not share a place after the cast.
    redrawRepeats<std::uint32_t>(
        options.count, madeSoFar, [&] { return drawLayout(stream, request); },
        [&](const LayoutDraw& draw) { return space.placeOf(draw); }, [&](const LayoutDraw& draw) { writer.write(draw); });
}

}  // namespace diradez::cli
