// generate --unique's two methods, chosen by the count (GenerateOptions::redrawsRepeats):
// redrawing repeats while they are few and the numbers written fit a small set; past that, a
// shuffle of them all.
#pragma once

#include <algorithm>
#include <cstdint>

#include "diradez/draw_stream.h"
#include "diradez/layout_generate.h"
#include "diradez/numbers/generate_options.h"
#include "diradez/numbers/number_sink.h"
#include "diradez/numbers/number_space.h"
#include "diradez/numbers/seen_places.h"
#include "diradez/numbers/space_shuffle.h"

namespace diradez::numbers {

namespace detail {

// Draws with draw() until count values have places not seen before, writing each of them.
template <typename Place, typename Draw, typename PlaceOf, typename Write>
void redrawRepeats(std::uint64_t count, const MadeSoFar& madeSoFar, Draw draw, PlaceOf placeOf, Write write) {
    SeenPlaces<Place> written(count);
    for (std::uint64_t made = 0; made < count; madeSoFar(made)) {
        const std::uint64_t stepEnd = made + std::min(count - made, kMadeSoFarStep);
        while (made < stepEnd) {
            const auto drawn = draw();
            if (!written.insert(static_cast<Place>(placeOf(drawn)))) continue;
            write(drawn);
            ++made;
        }
    }
}

}  // namespace detail

// Redrawn: numbers drawn as without --unique, a number written before dropped and the next
// drawn in its place.
template <NumberSink Sink>
void writeRedrawnUnique(Sink& sink, const GenerateOptions& options, std::uint32_t seed, const MadeSoFar& madeSoFar) {
    DrawStream stream(seed);
    if (const CodeRow* code = options.code) {
        detail::redrawRepeats<std::uint64_t>(
            options.count, madeSoFar, [&] { return code->drawPlace(stream); },
            [](std::uint64_t place) { return place; }, [&](std::uint64_t place) { sink.writeCode(*code, place); });
        return;
    }
    const LayoutRequest request = options.request();
    const NumberSpace space(request);
    detail::redrawRepeats<std::uint32_t>(
        options.count, madeSoFar, [&] { return drawLayout(stream, request); },
        [&](const LayoutDraw& draw) { return space.placeOf(draw); }, [&](const LayoutDraw& draw) { sink.write(draw); });
}

// Shuffled: the first count numbers of the seed's order of every number the options allow,
// with nothing drawn twice.
template <NumberSink Sink>
void writeShuffledNumbers(Sink& sink, const GenerateOptions& options, std::uint32_t seed, const MadeSoFar& madeSoFar) {
    const SpaceShuffle shuffle(options.numbersThatExist(), seed);
    if (options.code) {
        for (std::uint64_t place = 0; place < options.count; ++place) {
            if (place % kMadeSoFarStep == 0) madeSoFar(place);
            sink.writeCode(*options.code, shuffle.at(place));
        }
        return;
    }
    const NumberSpace space(options.request());
    for (std::uint64_t place = 0; place < options.count; ++place) {
        if (place % kMadeSoFarStep == 0) madeSoFar(place);
        sink.write(space.at(shuffle.at(place)));
    }
}

}  // namespace diradez::numbers
