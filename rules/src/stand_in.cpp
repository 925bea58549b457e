#include "diradez/stand_in.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "diradez/business_number.h"
#include "diradez/layout.h"

namespace diradez {
namespace {

constexpr unsigned kRounds = 10;

// The smallest a with a * a >= count.
std::uint64_t ceilingRoot(std::uint64_t count) {
    auto root = static_cast<std::uint64_t>(std::sqrt(static_cast<double>(count)));
    while (root * root < count)
        ++root;
    while (root > 1 && (root - 1) * (root - 1) >= count)
        --root;
    return root;
}

std::string upperCase(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

[[noreturn]] void refuse(std::string_view identifier, const GenerateKind& kind) {
    throw std::invalid_argument("'" + std::string(identifier) + "' is not a valid " + std::string(kind.name) +
                                " to stand in for");
}

// Persons' numbers: the letter and position 2 stay, the seven digits after them are the place.
constexpr std::uint64_t kSerials = 10'000'000;

// Business numbers: those valid under the legacy rule, and those under the current rule only.
constexpr std::uint64_t kBusinessPerPrefix = 11;

bool legacyValid(std::string_view number) {
    return judgeBusinessNumber(number, BusinessRule::legacy).valid();
}

// The numbers of a domain with these six first digits, in increasing order, each passed to
// visit(number, rank) until it returns true.
template <typename Visit>
void forEachInDomain(std::string_view prefix, bool legacy, Visit visit) {
    std::string number = std::string(prefix) + "00";
    std::uint64_t rank = 0;
    for (int ending = 0; ending < 100; ++ending) {
        number[6] = static_cast<char>('0' + ending / 10);
        number[7] = static_cast<char>('0' + ending % 10);
        if (!judgeBusinessNumber(number).valid() || legacyValid(number) != legacy) continue;
        if (visit(number, rank++)) return;
    }
}

std::string zeroPadded(std::uint64_t value, std::size_t width) {
    std::string digits = std::to_string(value);
    digits.insert(0, width - std::min(width, digits.size()), '0');
    return digits;
}

const CodeRow& codeRowOf(const GenerateKind& kind) {
    return codeRows()[static_cast<std::size_t>(*kind.code)];
}

// The identifier in upper case, checked to be a valid one of the kind that text can hold.
std::string validIdentifier(std::string_view identifier, const GenerateKind& kind) {
    std::string number = upperCase(identifier);
    const bool valid =
        kind.row ? judgeLayout(number, LayoutSet{1} << static_cast<unsigned>(*kind.row)).valid()
                 : codeRowOf(kind).judge(number).valid() && codeRowOf(kind).textShape.shape != FindShape::never;
    if (!valid) refuse(identifier, kind);
    return number;
}

}  // namespace

std::string starredIdentifier(std::string_view identifier) {
    std::string stars(identifier.size(), '*');
    if (identifier.size() >= 8) {
        stars[0] = identifier[0];
        stars[1] = identifier[1];
        stars.back() = identifier.back();
    }
    return stars;
}

namespace {

// How many identifiers a domain of the kind holds.
std::uint64_t domainCount(const GenerateKind& kind) {
    if (kind.row) return kSerials;
    const CodeRow& row = codeRowOf(kind);
    return businessRuleOf(row) ? 1'000'000 * kBusinessPerPrefix : row.count;
}

// The domain of a number that validIdentifier gave.
StandInDomain domainOfValid(const std::string& number, const GenerateKind& kind) {
    if (kind.row)
        return {std::string(kind.name) + " " + number.substr(0, 2), kSerials, std::stoull(number.substr(2, 7))};
    const CodeRow& row = codeRowOf(kind);
    if (!businessRuleOf(row)) return {std::string(row.name), row.count, row.placeOf(number)};
    const bool legacy = legacyValid(number);
    std::uint64_t rank = 0;
    forEachInDomain(std::string_view(number).substr(0, 6), legacy, [&](const std::string& candidate, std::uint64_t at) {
        rank = at;
        return candidate == number;
    });
    return {legacy ? "business-number legacy" : "business-number current", domainCount(kind),
            std::stoull(number.substr(0, 6)) * kBusinessPerPrefix + rank};
}

// The member at a place below domainCount(kind) of the domain of a number that validIdentifier
// gave.
std::string memberOfValid(const std::string& number, const GenerateKind& kind, std::uint64_t place) {
    if (kind.row) {
        std::string member = number.substr(0, 2) + zeroPadded(place, 7) + "0";
        const LayoutSet layout = LayoutSet{1} << static_cast<unsigned>(*kind.row);
        for (char check = '0'; !judgeLayout(member, layout).valid(); ++check)
            member.back() = check;
        return member;
    }
    const CodeRow& row = codeRowOf(kind);
    if (!businessRuleOf(row)) {
        char member[kLongestCode];
        return std::string(member, row.writeAt(place, member));
    }
    std::string member;
    forEachInDomain(zeroPadded(place / kBusinessPerPrefix, 6), legacyValid(number),
                    [&](const std::string& candidate, std::uint64_t at) {
                        member = candidate;
                        return at == place % kBusinessPerPrefix;
                    });
    return member;
}

}  // namespace

StandInDomain standInDomainOf(std::string_view identifier, const GenerateKind& kind) {
    return domainOfValid(validIdentifier(identifier, kind), kind);
}

std::string domainMemberAt(std::string_view identifier, const GenerateKind& kind, std::uint64_t place) {
    const std::string number = validIdentifier(identifier, kind);
    if (place >= domainCount(kind))
        throw std::invalid_argument("place " + std::to_string(place) + " lies outside the domain of " + number);
    return memberOfValid(number, kind, place);
}

std::string standInOf(std::string_view identifier, const GenerateKind& kind, const KeyedHash& hash) {
    const std::string number = validIdentifier(identifier, kind);
    const StandInDomain domain = domainOfValid(number, kind);
    return memberOfValid(number, kind, KeyedPermutation(domain.label, domain.count, hash).next(domain.place));
}

KeyedPermutation::KeyedPermutation(std::string label, std::uint64_t count, const KeyedHash& hash)
    : label_(std::move(label)), count_(count), rows_(ceilingRoot(count)), columns_(0), hash_(hash) {
    if (count < 2) throw std::invalid_argument("a keyed permutation needs at least two places");
    columns_ = (count + rows_ - 1) / rows_;
}

std::uint64_t KeyedPermutation::round(unsigned index, std::uint64_t right, std::uint64_t modulus) const {
    std::string message = label_;
    message += '\0';
    message += static_cast<char>(index);
    for (int shift = 56; shift >= 0; shift -= 8)
        message += static_cast<char>(right >> shift & 0xFF);
    const std::array<unsigned char, 32> digest = hash_.sign(message);
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i)
        value = value << 8 | digest[static_cast<std::size_t>(i)];
    return value % modulus;
}

std::uint64_t KeyedPermutation::forwardOnce(std::uint64_t place) const {
    std::uint64_t left = place / columns_;
    std::uint64_t right = place % columns_;
    std::uint64_t leftSize = rows_;
    std::uint64_t rightSize = columns_;
    for (unsigned r = 0; r < kRounds; ++r) {
        const std::uint64_t mixed = (left + round(r, right, leftSize)) % leftSize;
        left = right;
        right = mixed;
        std::swap(leftSize, rightSize);
    }
    return left * columns_ + right;
}

std::uint64_t KeyedPermutation::backwardOnce(std::uint64_t place) const {
    std::uint64_t left = place / columns_;
    std::uint64_t right = place % columns_;
    // After an even number of rounds the shape is (rows, columns) again; before round r it was
    // (rows, columns) for even r, (columns, rows) for odd r.
    for (unsigned r = kRounds; r-- > 0;) {
        const std::uint64_t leftSize = r % 2 == 0 ? rows_ : columns_;
        const std::uint64_t previousRight = left;
        const std::uint64_t previousLeft = (right + leftSize - round(r, previousRight, leftSize)) % leftSize;
        left = previousLeft;
        right = previousRight;
    }
    return left * columns_ + right;
}

std::uint64_t KeyedPermutation::forward(std::uint64_t place) const {
    do {
        place = forwardOnce(place);
    } while (place >= count_);
    return place;
}

std::uint64_t KeyedPermutation::backward(std::uint64_t place) const {
    do {
        place = backwardOnce(place);
    } while (place >= count_);
    return place;
}

std::uint64_t KeyedPermutation::next(std::uint64_t place) const {
    return forward((backward(place) + 1) % count_);
}

}  // namespace diradez
