// Checking for the package's JavaScript (diradez.js): texts arrive as the UTF-16 units of
// JavaScript strings, written by diradez.js straight into buffers here, and are checked as the
// UTF-8 that diradez-cli would read (a lone surrogate as U+FFFD, as TextEncoder writes it).
// A kind travels as its place in the identifier table's kinds (checkKinds). A verdict code's
// fields are described here once, by name, shift and width; diradez.js reads them from
// diradez_code_field_name and diradez_code_field.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <diradez/bulk_check.h>
#include <diradez/business_number.h>
#include <diradez/check.h>
#include <diradez/conversion_scanner.h>
#include <diradez/explanation.h>
#include <diradez/identifier_table.h>
#include <diradez/integer_conversion.h>
#include <diradez/judge.h>
#include <diradez/layout.h>
#include <diradez/layout_check.h>
#include <diradez/utf8.h>

#include "result_text.h"

namespace {

// diradez.js reads outcomes by these codes (outcomeCodes).
static_assert(static_cast<int>(diradez::Outcome::correct) == 0 && static_cast<int>(diradez::Outcome::wrong) == 1 &&
              static_cast<int>(diradez::Outcome::conversionFailed) == 2);

// The fields of a verdict code. A judgement of a persons' row or a code row has kind (a layout,
// then a code row, then one more for none) and reason (0 for none, else a place in
// reasonNames() plus one); the desktop check has outcome. --explain adds region (kRegionCount
// for none) and, for the desktop check, position2, for the layouts sex, holder and position3,
// for the code rows rules and seventh_digit_case (each 0 for none).
struct CodeField {
    const char* name;
    unsigned shift;
    unsigned width;
};
constexpr CodeField kCodeFields[] = {
    {"outcome", 0, 2}, {"kind", 0, 5},    {"reason", 5, 4},     {"region", 9, 5}, {"position2", 14, 3},
    {"sex", 14, 3},    {"holder", 17, 4}, {"position3", 21, 3}, {"rules", 24, 2}, {"seventh_digit_case", 26, 2},
};
enum Field {
    outcomeField,
    kindField,
    reasonField,
    regionField,
    positionTwoField,
    sexField,
    holderField,
    positionThreeField,
    rulesField,
    seventhField,
};

// A value placed in its field.
constexpr std::uint32_t place(Field field, unsigned value) {
    return static_cast<std::uint32_t>(value) << kCodeFields[field].shift;
}

// Whether count values fit a field.
constexpr bool fits(Field field, std::size_t count) {
    return count <= (std::size_t{1} << kCodeFields[field].width);
}
static_assert(fits(outcomeField, 3) && fits(regionField, diradez::kRegionCount + 1) &&
              fits(positionTwoField, diradez::kDesktopPositionTwoCount) && fits(sexField, diradez::kSexCount) &&
              fits(holderField, diradez::kHolderCount) && fits(positionThreeField, diradez::kPositionThreeCount) &&
              fits(seventhField, 3));
// The layout faults are the first reasons, in their order; the codes' others follow them. Room
// for the code rows and their reasons beyond these: diradez.js refuses to load a module whose
// kinds or reasons overflow their fields.
static_assert(fits(kindField, diradez::kLayoutCount + 1 + 16) && fits(reasonField, diradez::kLayoutFaultCount + 4));

constexpr int kBusinessRulesCount = static_cast<int>(diradez::BusinessRules::currentAndLegacy) + 1;

static_assert(fits(rulesField, kBusinessRulesCount + 1));

// The kind field's value of a code row, and of no kind at all.
unsigned codeKindValue(std::size_t code) {
    return static_cast<unsigned>(diradez::kLayoutCount + code);
}
unsigned noKindValue() {
    return codeKindValue(diradez::codeRows().size());
}

// The reason field's value of each code fault: its place in reasonNames() plus one.
const std::array<unsigned, diradez::kCodeFaultCount>& codeReasonValues() {
    static const auto values = [] {
        std::array<unsigned, diradez::kCodeFaultCount> found{};
        const auto names = diradez::reasonNames();
        for (std::size_t fault = 1; fault < found.size(); ++fault) {
            const std::string_view name = diradez::codeFaultName(static_cast<diradez::CodeFault>(fault));
            found[fault] = static_cast<unsigned>(std::find(names.begin(), names.end(), name) - names.begin()) + 1;
        }
        return found;
    }();
    return values;
}

std::vector<char16_t> units;
std::vector<std::uint32_t> ends;
std::vector<std::uint8_t> codes;
// The UTF-8 of the last text checked alone; it only grows.
std::vector<char> utf8;
std::size_t utf8Length = 0;

// A text too long to copy whole, checked for the desktop check as diradez-cli checks a line it
// reads in pieces: the rest after the letter goes through the conversion a piece at a time, and
// only as much of it as a message quotes is kept.
struct LongText {
    diradez::ConversionScanner scanner;
    std::string quoted;  // the rest's first bytes: enough for quotedRest to cut where it would
    std::uint64_t restLength = 0;
    std::uint32_t explanation = 0;
};
LongText longText;
// Whether the last text checked alone was a long text.
bool lastWasLong = false;
// quotedRest reads up to three bytes past its limit to find a whole character.
constexpr std::size_t kQuotedBytes = diradez::kQuotedRestLimit + 4;

const diradez::BulkChecker& desktopChecker() {
    static const diradez::BulkChecker instance;
    return instance;
}

// The UTF-8 of length units from text, in one buffer reused by every call.
std::string_view utf8Of(const char16_t* text, std::size_t length) {
    if (utf8.size() < length * 3) utf8.resize(length * 3);
    char* out = utf8.data();
    for (std::size_t i = 0; i < length; ++i) {
        char32_t code = text[i];
        if (code < 0x80) {  // the common case first
            *out++ = static_cast<char>(code);
            continue;
        }
        if (code >= 0xD800 && code <= 0xDFFF) {
            const bool pair = code <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
            code = pair ? 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00) : 0xFFFD;
        }
        out += diradez::encodeCharacter(code, out);
    }
    utf8Length = static_cast<std::size_t>(out - utf8.data());
    return {utf8.data(), utf8Length};
}

// The UTF-8 of a text in bulk, in a room of its own. A number's ten units of ASCII and a
// business number's eight, the common cases, are narrowed inline as the pieces the checkers read
// (a letter, one word of eight digits, a check digit): a word read back from bytes stored one at
// a time would wait for all eight. Any other text is converted by utf8Of.
class BulkText {
public:
    [[gnu::always_inline]] std::string_view narrow(const char16_t* text, std::size_t length) {
        if (length == kWordUnits) return narrowWord(text);
        if (length != bytes_.size()) return utf8Of(text, length);
        // Units 1 to 4 and 5 to 8, four to a word (WebAssembly is little-endian).
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        std::memcpy(&low, text + 1, sizeof low);
        std::memcpy(&high, text + 5, sizeof high);
        if (((low | high) & 0xFF80FF80FF80FF80u) != 0 || (text[0] | text[9]) >= 0x80) return utf8Of(text, length);
        const std::uint64_t digits = bytesOf(low) | bytesOf(high) << 32;
        bytes_[0] = static_cast<char>(text[0]);
        std::memcpy(bytes_.data() + 1, &digits, sizeof digits);
        bytes_[9] = static_cast<char>(text[9]);
        return {bytes_.data(), length};
    }

private:
    static constexpr std::size_t kWordUnits = 8;

    [[gnu::always_inline]] std::string_view narrowWord(const char16_t* text) {
        std::uint64_t low = 0;
        std::uint64_t high = 0;
        std::memcpy(&low, text, sizeof low);
        std::memcpy(&high, text + 4, sizeof high);
        if (((low | high) & 0xFF80FF80FF80FF80u) != 0) return utf8Of(text, kWordUnits);
        const std::uint64_t bytes = bytesOf(low) | bytesOf(high) << 32;
        std::memcpy(bytes_.data(), &bytes, sizeof bytes);
        return {bytes_.data(), kWordUnits};
    }

    // The low bytes of a word's four 16-bit lanes, packed into its low 32 bits.
    static std::uint64_t bytesOf(std::uint64_t lanes) {
        lanes = (lanes | lanes >> 8) & 0x0000FFFF0000FFFFu;
        return (lanes | lanes >> 16) & 0x00000000FFFFFFFFu;
    }

    std::array<char, 10> bytes_{};
};

// A layout judgement's kind and reason.
std::uint32_t judgementCode(const diradez::LayoutJudgement& judgement) {
    const unsigned layout = judgement.layout ? static_cast<unsigned>(*judgement.layout) : noKindValue();
    return place(kindField, layout) | place(reasonField, static_cast<unsigned>(judgement.fault));
}

// A code judgement's kind and reason; with explain, its rules and seventh-digit case too.
std::uint32_t codeJudgementCode(std::size_t code, const diradez::CodeJudgement& judgement, bool explain) {
    const diradez::CodeRow& row = diradez::codeRows()[code];
    const bool named = !diradez::Judge::codeKindWord(row, judgement).empty();
    std::uint32_t value =
        place(kindField, named ? codeKindValue(code) : noKindValue()) |
        place(reasonField, judgement.valid() ? 0 : codeReasonValues()[static_cast<std::size_t>(judgement.fault)]);
    if (!explain) return value;
    if (judgement.rules) value |= place(rulesField, static_cast<unsigned>(*judgement.rules) + 1);
    if (judgement.seventhDigitCase) value |= place(seventhField, *judgement.seventhDigitCase ? 2 : 1);
    return value;
}

// What --explain adds to the desktop check's outcome.
std::uint32_t desktopExplanationCode(std::string_view text) {
    const diradez::DesktopExplanation explanation = diradez::explainDesktop(text);
    return place(regionField, static_cast<unsigned>(explanation.region)) |
           place(positionTwoField, static_cast<unsigned>(explanation.position2));
}

const diradez::CheckKind& checkKind(std::uint32_t kind) {
    return diradez::checkKinds()[kind];
}

// How a kind's texts are checked, by its place in checkKinds(): with the checker of its persons'
// rows, the judge of its code row, or else the desktop check. Worked out once, as a single text's
// check costs only a few times the lookups it saves.
struct KindCheck {
    const diradez::LayoutChecker* layouts = nullptr;
    const diradez::CodeRow* code = nullptr;
    std::size_t codeIndex = 0;
    // A business number row's rule, for the bulk check, which judges those inline: through the
    // row's judge, a call per text, it takes half as long again.
    std::optional<diradez::BusinessRule> business;
};

const std::vector<KindCheck>& kindChecks() {
    static const std::vector<KindCheck> checks = [] {
        std::vector<KindCheck> made;
        for (const diradez::CheckKind& kind : diradez::checkKinds()) {
            KindCheck& check = made.emplace_back();
            if (kind.rows) check.layouts = &diradez::layoutChecker(*kind.rows & diradez::kAllLayouts);
            if (kind.code) {
                check.codeIndex = static_cast<std::size_t>(*kind.code);
                check.code = &diradez::codeRows()[check.codeIndex];
                check.business = diradez::businessRuleOf(*check.code);
            }
        }
        return made;
    }();
    return checks;
}

// The verdict code of a text: the desktop check's outcome, or a judgement's code; with explain,
// what --explain adds above it.
std::uint32_t verdictCode(std::string_view text, std::uint32_t kind, bool explain) {
    const KindCheck& asked = kindChecks()[kind];
    if (asked.code) return codeJudgementCode(asked.codeIndex, asked.code->judge(text), explain);
    if (!asked.layouts) {
        const auto outcome = static_cast<std::uint32_t>(desktopChecker().check(text));
        return explain ? outcome | desktopExplanationCode(text) : outcome;
    }
    const std::uint32_t judged = judgementCode(asked.layouts->judge(text));
    if (!explain) return judged;
    const diradez::LayoutExplanation explanation = diradez::explainLayout(text);
    return judged | place(regionField, static_cast<unsigned>(explanation.region)) |
           place(sexField, static_cast<unsigned>(explanation.sex)) |
           place(holderField, static_cast<unsigned>(explanation.position2)) |
           place(positionThreeField, static_cast<unsigned>(explanation.position3));
}

// The explanation tables diradez.js reads words from, by number.
enum ExplanationTable { regions, desktopPositionTwo, sexes, holders, positionThree };

template <typename Item>
Item* room(std::vector<Item>& buffer, std::uint32_t capacity) {
    if (buffer.size() < capacity) buffer.resize(capacity);
    return buffer.data();
}

}  // namespace

extern "C" {

// Buffers of at least capacity items for diradez.js to write texts and read codes; a larger
// capacity may move them.
EMSCRIPTEN_KEEPALIVE char16_t* diradez_units(std::uint32_t capacity) {
    return room(units, capacity);
}

EMSCRIPTEN_KEEPALIVE std::uint32_t* diradez_ends(std::uint32_t capacity) {
    return room(ends, capacity);
}

EMSCRIPTEN_KEEPALIVE std::uint8_t* diradez_codes(std::uint32_t capacity) {
    return room(codes, capacity);
}

// The verdict code of the text of length units at the front of the units buffer, as
// diradez-cli check --kind does for the kind (its place in checkKinds()); with explain, the
// explanation's code above it.
EMSCRIPTEN_KEEPALIVE std::uint32_t diradez_check_text(std::uint32_t length, std::uint32_t kind, int explain) {
    lastWasLong = false;
    return verdictCode(utf8Of(units.data(), length), kind, explain != 0);
}

// How many values an explanation table has.
EMSCRIPTEN_KEEPALIVE int diradez_explanation_count(int table) {
    switch (static_cast<ExplanationTable>(table)) {
        case regions:
            return diradez::kRegionCount + 1;
        case desktopPositionTwo:
            return diradez::kDesktopPositionTwoCount;
        case sexes:
            return diradez::kSexCount;
        case holders:
            return diradez::kHolderCount;
        case positionThree:
            return diradez::kPositionThreeCount;
    }
    return 0;
}

// The words of a value of an explanation table, as diradez-cli check --explain writes them;
// empty where it writes null.
EMSCRIPTEN_KEEPALIVE const char* diradez_explanation_word(int table, int value) {
    std::string_view word;
    switch (static_cast<ExplanationTable>(table)) {
        case regions:
            word = diradez::regionWord(value);
            break;
        case desktopPositionTwo:
            word = diradez::explanationWord(static_cast<diradez::DesktopPositionTwo>(value));
            break;
        case sexes:
            word = diradez::explanationWord(static_cast<diradez::Sex>(value));
            break;
        case holders:
            word = diradez::explanationWord(static_cast<diradez::Holder>(value));
            break;
        case positionThree:
            word = diradez::explanationWord(static_cast<diradez::PositionThree>(value));
            break;
    }
    return keepResult(std::string(word));
}

// The units that decide a judgement of persons' rows or of a code row: a text of as many
// characters as the longest of them has at most two units a character, and a longer text is
// judged as its first units one past that are (wrong for its length, whatever follows).
EMSCRIPTEN_KEEPALIVE std::uint32_t diradez_judged_units() {
    constexpr std::uint32_t kMostCharacters = std::max<std::uint32_t>(10, diradez::kLongestCode);
    return 2 * kMostCharacters + 1;
}

// The next piece of a long text, of length units at the front of the units buffer (first for
// its first piece, which holds at least its first two characters; no piece ends inside a
// surrogate pair).
EMSCRIPTEN_KEEPALIVE void diradez_long_text_piece(std::uint32_t length, int first) {
    std::string_view piece = utf8Of(units.data(), length);
    if (first) {
        longText.scanner = diradez::ConversionScanner{};
        longText.quoted.clear();
        longText.restLength = 0;
        longText.explanation = desktopExplanationCode(piece);
        piece = diradez::restAfterLetter(piece);
    }
    longText.scanner.feed(piece);
    if (longText.quoted.size() < kQuotedBytes)
        longText.quoted.append(piece.substr(0, kQuotedBytes - longText.quoted.size()));
    longText.restLength += piece.size();
}

// The desktop check's verdict code of the long text fed by pieces: never correct, being longer
// than a number; with explain, the explanation's code above it.
EMSCRIPTEN_KEEPALIVE std::uint32_t diradez_long_text_code(int explain) {
    lastWasLong = true;
    const auto outcome = longText.scanner.converts() ? diradez::Outcome::wrong : diradez::Outcome::conversionFailed;
    return static_cast<std::uint32_t>(outcome) | (explain ? longText.explanation : 0);
}

// What the desktop check says of the last text checked alone when its rest is no integer: a
// rest too long to quote whole is cut as diradez-cli cuts it.
EMSCRIPTEN_KEEPALIVE const char* diradez_conversion_message() {
    if (lastWasLong)
        return keepResult(diradez::conversionMessage(diradez::quotedRest(longText.quoted, longText.restLength)));
    const std::string_view rest = diradez::restAfterLetter(std::string_view(utf8.data(), utf8Length));
    return keepResult(diradez::conversionMessage(diradez::quotedRest(rest, rest.size())));
}

// Checks count texts lying back to back in the units buffer, text i ending at ends[i], for the
// kind (its place in checkKinds()): codes[i] becomes its outcome, 0 (correct), 1 (wrong) or 2
// (the desktop check's rest is no integer). The kind is settled once, outside the loop, and the
// buffers are read through pointers of its own: a store of a char may alias anything, which
// would have every vector read again.
EMSCRIPTEN_KEEPALIVE void diradez_check_codes(std::uint32_t count, std::uint32_t kind) {
    const char16_t* const from = units.data();
    const std::uint32_t* const end = ends.data();
    std::uint8_t* const code = codes.data();
    BulkText room;
    const auto text = [&](std::uint32_t start, std::uint32_t stop) { return room.narrow(from + start, stop - start); };
    const KindCheck& asked = kindChecks()[kind];
    if (asked.business) {
        for (std::uint32_t i = 0, start = 0; i < count; start = end[i++])
            code[i] = !diradez::judgeBusinessNumber(text(start, end[i]), *asked.business).valid();
        return;
    }
    if (asked.code) {
        for (std::uint32_t i = 0, start = 0; i < count; start = end[i++])
            code[i] = !asked.code->judge(text(start, end[i])).valid();
        return;
    }
    if (asked.layouts) {
        for (std::uint32_t i = 0, start = 0; i < count; start = end[i++])
            code[i] = asked.layouts->judge(text(start, end[i])).fault != diradez::LayoutFault::none;
        return;
    }
    const diradez::BulkChecker& checker = desktopChecker();
    for (std::uint32_t i = 0, start = 0; i < count; start = end[i++])
        code[i] = static_cast<std::uint8_t>(checker.check(text(start, end[i])));
}

EMSCRIPTEN_KEEPALIVE int diradez_code_field_count() {
    return static_cast<int>(std::size(kCodeFields));
}

// A verdict code's field by number: its name, and its shift plus its width times 256.
EMSCRIPTEN_KEEPALIVE const char* diradez_code_field_name(int field) {
    return keepResult(kCodeFields[field].name);
}

EMSCRIPTEN_KEEPALIVE std::uint32_t diradez_code_field(int field) {
    return kCodeFields[field].shift | kCodeFields[field].width << 8;
}

// The kinds of check, in the identifier table's order: each name, and what it judges by.
EMSCRIPTEN_KEEPALIVE int diradez_kind_count() {
    return static_cast<int>(diradez::checkKinds().size());
}

EMSCRIPTEN_KEEPALIVE const char* diradez_kind_name(int kind) {
    return keepResult(std::string(checkKind(static_cast<std::uint32_t>(kind)).name));
}

// What a kind judges by: 0 the desktop check, 1 persons' rows, 2 a code row.
EMSCRIPTEN_KEEPALIVE int diradez_kind_shape(int kind) {
    const diradez::CheckKind& asked = checkKind(static_cast<std::uint32_t>(kind));
    return asked.code ? 2 : asked.rows ? 1 : 0;
}

// The kind a check judges by when none is named: the one that accepts every persons' layout.
EMSCRIPTEN_KEEPALIVE int diradez_default_kind() {
    const auto kinds = diradez::checkKinds();
    const auto every = std::find_if(kinds.begin(), kinds.end(), [](const diradez::CheckKind& kind) {
        return kind.rows && (*kind.rows & diradez::kAllLayouts) == diradez::kAllLayouts;
    });
    return static_cast<int>(every - kinds.begin());
}

// The reasons for wrong of every kind but the desktop check, as reasonNames(): a reason field's
// value less one.
EMSCRIPTEN_KEEPALIVE int diradez_reason_count() {
    return static_cast<int>(diradez::reasonNames().size());
}

EMSCRIPTEN_KEEPALIVE const char* diradez_reason_name(int reason) {
    return keepResult(std::string(diradez::reasonNames()[static_cast<std::size_t>(reason)]));
}

// The code rows, in the table's order: each name and what the web page calls it; a code row's
// kind field value is kLayoutCount plus its place here.
EMSCRIPTEN_KEEPALIVE int diradez_code_count() {
    return static_cast<int>(diradez::codeRows().size());
}

EMSCRIPTEN_KEEPALIVE const char* diradez_code_name(int code) {
    return keepResult(std::string(diradez::codeRows()[static_cast<std::size_t>(code)].name));
}

EMSCRIPTEN_KEEPALIVE const char* diradez_code_chinese_name(int code) {
    return keepResult(std::string(diradez::codeRows()[static_cast<std::size_t>(code)].chineseName));
}

// The words of a rules field's value: empty for 0 (none), else the rules a business number
// passes.
EMSCRIPTEN_KEEPALIVE int diradez_rules_count() {
    return kBusinessRulesCount + 1;
}

EMSCRIPTEN_KEEPALIVE const char* diradez_rules_word(int value) {
    if (value == 0) return keepResult(std::string());
    return keepResult(std::string(diradez::businessRulesName(static_cast<diradez::BusinessRules>(value - 1))));
}

// The verdict messages of the desktop check: correct, then wrong.
EMSCRIPTEN_KEEPALIVE const char* diradez_verdict_message(int wrong) {
    return keepResult(
        std::string(diradez::verdictMessage(wrong ? diradez::Verdict::wrong : diradez::Verdict::correct)));
}

}  // extern "C"
