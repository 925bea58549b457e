// The numbers of a run of generate, made on the calling thread into a sink: no threads, files
// or platform calls here, so that every front end makes exactly the command line's numbers.
#pragma once

#include <algorithm>
#include <cstdint>

#include "diradez/numbers/drawn_numbers.h"
#include "diradez/numbers/generate_options.h"
#include "diradez/numbers/number_sink.h"
#include "diradez/numbers/unique_numbers.h"

namespace diradez::numbers {

// The numbers of the run into sink. madeSoFar, when set, hears now and then how many numbers
// are made. options.count at most numbersThatExist() with --unique.
template <NumberSink Sink>
void generateNumbers(Sink& sink,
                     const GenerateOptions& options,
                     std::uint32_t seed,
                     const MadeSoFar& madeSoFar = nullptr) {
    const MadeSoFar tell = madeSoFar ? madeSoFar : [](std::uint64_t) {};
    if (!options.unique) {
        for (std::uint64_t first = 0; first < options.count; first += kMadeSoFarStep) {
            tell(first);
            writeDrawnNumbers(sink, options, seed, first, std::min(kMadeSoFarStep, options.count - first));
        }
        return;
    }
    if (options.redrawsRepeats()) {
        writeRedrawnUnique(sink, options, seed, tell);
    } else {
        writeShuffledNumbers(sink, options, seed, tell);
    }
}

}  // namespace diradez::numbers
