// One judge for every kind of check (the desktop check, a persons' row or a group of them, a code
// row): the verdict, the reason and the explanation's fields of a text, each as the words the
// command line's JSON shows. A kind lacking a field (a region, a sex, rules) leaves it empty.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "diradez/identifier_table.h"
#include "diradez/layout_check.h"

namespace diradez {

// Every field a check may show, in the order of the database's record; the desktop check shows
// input, verdict, message, region and position2, the other kinds all but message.
enum class CheckField : unsigned char {
    input,
    verdict,
    message,
    kind,
    region,
    sex,
    reason,
    position2,
    position3,
    rules,
    seventhDigitCase,  // "true" or "false": a boolean in JSON and SQL
};
inline constexpr int kCheckFieldCount = 11;

// A text's answer: the words of each field, empty where there is nothing to tell (null in JSON)
// or the kind has no such field.
class CheckAnswer {
public:
    [[nodiscard]] bool valid() const { return valid_; }
    [[nodiscard]] std::string_view words(CheckField field) const {
        if (field == CheckField::message && !conversionMessage_.empty()) return conversionMessage_;
        return words_[static_cast<std::size_t>(field)];
    }

private:
    friend class Judge;
    bool valid_ = false;
    std::array<std::string_view, kCheckFieldCount> words_{};
    std::string conversionMessage_;  // the desktop check's message when the rest is no integer
};

// Every reason a check may give for a wrong text, each once: the layouts' (length,
// region-letter, second-character, non-digit, check-digit), then the codes' others (prefix,
// character, checksum).
[[nodiscard]] std::span<const std::string_view> reasonNames();

class Judge {
public:
    // Any kind of checkKinds().
    explicit Judge(const CheckKind& kind);

    // Whether the text passes: correct for the desktop check, valid for the other kinds.
    [[nodiscard]] bool valid(std::string_view text) const {
        if (code_ != nullptr) return code_->judge(text).valid();
        return layouts_ != nullptr ? layouts_->judge(text).valid() : desktopValid(text);
    }

    // The text's answer; with explain, the explanation's fields too. Any text may be judged.
    [[nodiscard]] CheckAnswer answer(std::string_view text, bool explain) const;

    // The words of a code judgement's kind field (the row's name when the text has the code's
    // shape, whatever its checksum) and of its seventh-digit case ("true", "false" or empty).
    static std::string_view codeKindWord(const CodeRow& row, const CodeJudgement& judgement);
    static std::string_view seventhDigitCaseWord(const CodeJudgement& judgement);

private:
    static bool desktopValid(std::string_view text);

    const LayoutChecker* layouts_ = nullptr;  // for persons' rows
    const CodeRow* code_ = nullptr;           // for a code row
};

}  // namespace diradez
