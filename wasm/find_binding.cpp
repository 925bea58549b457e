// Finding identifiers in text and their stand-ins' domains, for the package's find and mask
// (diradez.js), as plain C functions over the module's memory. Kinds arrive as names that the
// script has checked against diradez_findable_kind_name, so nothing here throws; the
// permutation itself runs in the script, on the platform's WebCrypto.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include <diradez/identifier_scanner.h>
#include <diradez/identifier_table.h>
#include <diradez/stand_in.h>

#include "result_text.h"

namespace {

std::vector<const diradez::CheckKind*> findableKinds() {
    std::vector<const diradez::CheckKind*> kinds;
    for (const diradez::CheckKind& kind : diradez::checkKinds()) {
        if (diradez::isFindable(kind)) kinds.push_back(&kind);
    }
    return kinds;
}

int generateKindIndex(const diradez::GenerateKind* kind) {
    return static_cast<int>(kind - diradez::generateKinds().data());
}

// What find collects: a count, then start (bytes), length (bytes) and generate kind of each.
class FoundList final : public diradez::FoundSink {
public:
    void found(const diradez::FoundIdentifier& identifier) override {
        words.push_back(static_cast<std::uint32_t>(identifier.start));
        words.push_back(static_cast<std::uint32_t>(identifier.text.size()));
        words.push_back(static_cast<std::uint32_t>(generateKindIndex(identifier.kind)));
        ++words[0];
    }
    std::vector<std::uint32_t> words;
};

FoundList& foundList() {
    static FoundList list;
    return list;
}

// A domain's count and an identifier's place, each as its high and low 32 bits.
std::uint32_t domainNumbers[4];

const diradez::GenerateKind& generateKind(int kind) {
    return diradez::generateKinds()[static_cast<std::size_t>(kind)];
}

}  // namespace

extern "C" {

// The kinds find and mask take, in the identifier table's order.
EMSCRIPTEN_KEEPALIVE int diradez_findable_kind_count() {
    return static_cast<int>(findableKinds().size());
}

EMSCRIPTEN_KEEPALIVE const char* diradez_findable_kind_name(int kind) {
    return keepResult(std::string(findableKinds()[static_cast<std::size_t>(kind)]->name));
}

// Every identifier of the kinds (a comma list of findable kinds) in UTF-8 text of length bytes:
// a count, then three words for each (see FoundList). It lasts until the next call.
EMSCRIPTEN_KEEPALIVE const std::uint32_t* diradez_find(const char* kinds, const char* text, std::uint32_t length) {
    FoundList& list = foundList();
    list.words.assign(1, 0);
    diradez::IdentifierScanner(diradez::scanKindsOf(kinds)).scan(std::string_view(text, length), 0, 0, true, list);
    return list.words.data();
}

// The label of a found identifier's domain; its count and place go to diradez_domain_numbers.
EMSCRIPTEN_KEEPALIVE const char* diradez_domain_label(int kind, const char* identifier) {
    const diradez::StandInDomain domain = diradez::standInDomainOf(identifier, generateKind(kind));
    domainNumbers[0] = static_cast<std::uint32_t>(domain.count >> 32);
    domainNumbers[1] = static_cast<std::uint32_t>(domain.count);
    domainNumbers[2] = static_cast<std::uint32_t>(domain.place >> 32);
    domainNumbers[3] = static_cast<std::uint32_t>(domain.place);
    return keepResult(domain.label);
}

// mask's stars for a found identifier.
EMSCRIPTEN_KEEPALIVE const char* diradez_starred(const char* identifier) {
    return keepResult(diradez::starredIdentifier(identifier));
}

// The shortest key of stand-ins, in bytes.
EMSCRIPTEN_KEEPALIVE int diradez_shortest_key() {
    return static_cast<int>(diradez::kShortestStandInKey);
}

EMSCRIPTEN_KEEPALIVE const std::uint32_t* diradez_domain_numbers() {
    return domainNumbers;
}

// The member of a found identifier's domain at a place below its count.
EMSCRIPTEN_KEEPALIVE const char* diradez_domain_member(int kind,
                                                       const char* identifier,
                                                       std::uint32_t high,
                                                       std::uint32_t low) {
    return keepResult(diradez::domainMemberAt(identifier, generateKind(kind), std::uint64_t{high} << 32 | low));
}

}  // extern "C"
