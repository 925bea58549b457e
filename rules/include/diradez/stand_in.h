// Stand-ins: a valid identifier in place of each one found, so that a test copy of real data
// still passes every check and still joins where the original joined, while nobody without the
// key can tell the original.
//
// The stand-in is the image of the identifier under a keyed one-to-one map of the identifiers
// that share its kind, layout, region and sex (business numbers: the rule they pass). Each such
// domain is numbered 0 to N - 1 (its places), and labelled:
//
//   persons' rows   "<row> <letter><second character>", e.g. "national A1"; N = 10^7, the place
//                   the seven digits after position 2; the check digit follows from them
//   business        "business-number legacy" (valid under the legacy rule too) or
//                   "business-number current" (under the current rule only); N = 11 x 10^6,
//                   the place the first six digits times 11 plus the number's rank among those
//                   of its domain with the same six digits, in increasing order
//   other codes     the row's name; N and the places as the row numbers them for generating
//
// A keyed permutation P of the places is a Feistel network with cycle walking: with
// a = ceil(sqrt N) and b = ceil(N / a), a place x is (L, R) = (x / b, x % b); each of 10 rounds
// r = 0..9 turns (L, R) in Z_m x Z_n into (R, (L + F) mod m) in Z_n x Z_m, F being the first
// eight bytes, big-endian, of HMAC-SHA-256(key, label, a zero byte, the byte r, R as eight
// bytes big-endian), taken mod m; after the rounds x = L x b + R, and the network runs again
// while x >= N. The stand-in of place x is P(P^-1(x) + 1 mod N): the map is one cycle through
// the whole domain, so it is one-to-one and never gives a number itself. Letters are taken in
// either case; stand-ins are written in upper case.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "diradez/identifier_table.h"

namespace diradez {

// The shortest key of stand-ins, in bytes: shorter keys are refused by every front end.
inline constexpr std::size_t kShortestStandInKey = 16;

// An identifier starred, as mask --with stars writes it: its first two characters and its last
// kept, the rest '*' (A1*******9, 04*****2); one shorter than 8 characters starred whole.
[[nodiscard]] std::string starredIdentifier(std::string_view identifier);

// HMAC-SHA-256 under a key the caller holds, from a well-kept cryptography library.
class KeyedHash {
public:
    [[nodiscard]] virtual std::array<unsigned char, 32> sign(std::string_view message) const = 0;

protected:
    ~KeyedHash() = default;
};

// A numbered domain of places, its label, and the permutation of it under the key.
class KeyedPermutation {
public:
    // A count below 2 throws std::invalid_argument: such a domain has no other member.
    KeyedPermutation(std::string label, std::uint64_t count, const KeyedHash& hash);

    [[nodiscard]] std::uint64_t forward(std::uint64_t place) const;
    [[nodiscard]] std::uint64_t backward(std::uint64_t place) const;
    // The stand-in's place: forward(backward(place) + 1 mod count).
    [[nodiscard]] std::uint64_t next(std::uint64_t place) const;

private:
    std::uint64_t round(unsigned index, std::uint64_t right, std::uint64_t modulus) const;
    std::uint64_t forwardOnce(std::uint64_t place) const;
    std::uint64_t backwardOnce(std::uint64_t place) const;

    std::string label_;
    std::uint64_t count_;
    std::uint64_t rows_;     // a
    std::uint64_t columns_;  // b
    const KeyedHash& hash_;
};

// A valid identifier's domain: its label and count, and the identifier's place in it.
struct StandInDomain {
    std::string label;
    std::uint64_t count = 0;
    std::uint64_t place = 0;
};

// The domain of a valid identifier of the kind (a persons' or a code row). Throws
// std::invalid_argument for a text that is not a valid identifier of the kind, or a kind whose
// codes cannot be found in text.
[[nodiscard]] StandInDomain standInDomainOf(std::string_view identifier, const GenerateKind& kind);

// The member at a place (below the domain's count) of a valid identifier's domain, in upper
// case. Throws as standInDomainOf.
[[nodiscard]] std::string domainMemberAt(std::string_view identifier, const GenerateKind& kind, std::uint64_t place);

// The stand-in of a valid identifier of the kind under the key: the member of its domain at
// KeyedPermutation(label, count, hash).next(place). Throws as standInDomainOf.
[[nodiscard]] std::string standInOf(std::string_view identifier, const GenerateKind& kind, const KeyedHash& hash);

}  // namespace diradez
