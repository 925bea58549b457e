// Pieces of a row worked out once and copied whole with copies of one fixed size, for the rows
// written by the million: a padded piece costs one copy whatever its length.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "output/output.h"

namespace diradez::cli {

// A piece of at most N bytes, padded to N. The pieces are worked out when a writer is made, at
// the start of a run: a piece that does not fit stops the run there, never cutting rows short.
template <std::size_t N>
struct FixedPiece {
    FixedPiece() = default;
    explicit FixedPiece(std::string_view piece) : length(fitting(piece).copy(text, N)) {}
    char text[N]{};
    std::size_t length = 0;

private:
    static std::string_view fitting(std::string_view piece) {
        if (piece.size() > N) {
            throw std::logic_error("a row piece of " + std::to_string(piece.size()) + " bytes does not fit its " +
                                   std::to_string(N));
        }
        return piece;
    }
};

// Whether the ten bytes are ASCII letters and digits only: such a text goes into every format
// as it is, with nothing to escape and no formula start.
inline bool isLettersAndDigits(const char* ten) {
    static constexpr std::array<unsigned char, 256> kPlain = [] {
        std::array<unsigned char, 256> plain{};
        for (int c = '0'; c <= '9'; ++c)
            plain[static_cast<std::size_t>(c)] = 1;
        for (int c = 'A'; c <= 'Z'; ++c)
            plain[static_cast<std::size_t>(c)] = plain[static_cast<std::size_t>(c - 'A' + 'a')] = 1;
        return plain;
    }();
    unsigned all = 1;
    for (std::size_t i = 0; i < 10; ++i)
        all &= kPlain[static_cast<unsigned char>(ten[i])];
    return all != 0;
}

// opening, the ten bytes, then tail.
template <std::size_t O, std::size_t T>
void writeTenByteRow(Output& output, const FixedPiece<O>& opening, const char* ten, const FixedPiece<T>& tail) {
    char* out = output.room(O + 10 + T);
    std::memcpy(out, opening.text, O);
    std::memcpy(out + opening.length, ten, 10);
    std::memcpy(out + opening.length + 10, tail.text, T);
    output.commit(opening.length + 10 + tail.length);
}

// The ten bytes, then tail copied Copy bytes at once: for text form, which has no opening and
// a short tail (at most Copy bytes).
template <std::size_t Copy, std::size_t T>
void writeTenByteRow(Output& output, const char* ten, const FixedPiece<T>& tail) {
    static_assert(Copy <= T);
    char* out = output.room(10 + Copy);
    std::memcpy(out, ten, 10);
    std::memcpy(out + 10, tail.text, Copy);
    output.commit(10 + tail.length);
}

}  // namespace diradez::cli
