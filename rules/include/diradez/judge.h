// One judge for every kind of check (the desktop check, a row of the identifier table, a group
// of rows): the verdict, the reason and the explanation's fields of a text, each as the words
// the command line's JSON shows. A row lacking a field (a region, a sex) simply leaves it empty.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "diradez/identifier_table.h"
#include "diradez/layout_check.h"

namespace diradez {

// Every field a check may show, in the order of the database's record; the desktop check shows
// input, verdict, message, region and position2, the rows all but message.
enum class CheckField : unsigned char { input, verdict, message, kind, region, sex, reason, position2, position3 };
inline constexpr int kCheckFieldCount = 9;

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

class Judge {
public:
    // Any kind of checkKinds().
    explicit Judge(const CheckKind& kind);

    // Whether the text passes: correct for the desktop check, valid for rows.
    [[nodiscard]] bool valid(std::string_view text) const;

    // The text's answer; with explain, the explanation's fields too. Any text may be judged.
    [[nodiscard]] CheckAnswer answer(std::string_view text, bool explain) const;

private:
    const LayoutChecker* layouts_;  // nothing for the desktop check
};

}  // namespace diradez
