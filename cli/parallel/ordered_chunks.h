// Output made in numbered chunks on several threads and written to standard output in chunk
// order: each thread makes a chunk into its own block of output and writes it when every
// earlier chunk is written. Memory stays one output block per thread, whatever the count.
#pragma once

#include <cstdint>
#include <functional>

#include "output/output.h"

namespace diradez::cli {

// How many threads to share the chunks among: 1 when one core is all there is, or when there
// are too few chunks to share.
unsigned orderedChunkThreads(std::uint64_t chunks);

// What makes chunks into one thread's output: called with a chunk's number.
using ChunkMaker = std::function<void(std::uint64_t chunk)>;

// Each thread t gets makerFor(its output) and makes with it the chunks t, t + threads and so
// on, of 0 to chunks - 1; written(chunk) runs after the chunk is written, one chunk at a time
// and in order. Throws what those threw, or std::system_error when writing fails.
void writeChunksInOrder(std::uint64_t chunks,
                        unsigned threads,
                        const std::function<ChunkMaker(Output&)>& makerFor,
                        const std::function<void(std::uint64_t chunk)>& written);

}  // namespace diradez::cli
