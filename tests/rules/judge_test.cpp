#include "diradez/judge.h"

#include "diradez/check.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace diradez {
namespace {

// The words of every field, in CheckField's order; nullptr where the answer has none.
using Words = std::array<const char*, kCheckFieldCount>;

TEST(Judge, EveryKindAnswersWithTheFieldsOfItsOwn) {
    struct {
        const char* kind;
        const char* text;
        bool explain;
        bool valid;
        Words words;
    } cases[] = {
        {"desktop", "A123456789", true, true,
         {"A123456789", "correct", "身份證字號正確!", nullptr, "台北市(A)", nullptr, nullptr, "male", nullptr}},
        {"desktop", "A123456788", false, false,
         {"A123456788", "wrong", "身份證字號錯誤!", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
        // The rest is no integer: the conversion's message stands for the verdict's.
        {"desktop", "Ax", true, false,
         {"Ax", "error", "'x' is not a valid integer value", nullptr, "台北市(A)", nullptr, nullptr, "not a digit",
          nullptr}},
        {"any", "O865262006", true, true,
         {"O865262006", "correct", nullptr, "resident-new", "新竹市(O)", "male", nullptr,
          "resident certificate, format in use since 2021", "foreign or stateless person"}},
        // A number of a row not asked for has that row's shape, and the reason.
        {"national", "O865262006", true, false,
         {"O865262006", "wrong", nullptr, "resident-new", "新竹市(O)", "male", "second-character",
          "resident certificate, format in use since 2021", "foreign or stateless person"}},
        {"resident", "OA52620034", false, true,
         {"OA52620034", "correct", nullptr, "resident-old", nullptr, nullptr, nullptr, nullptr, nullptr}},
        {"any", "A12345678", true, false,
         {"A12345678", "wrong", nullptr, nullptr, nullptr, nullptr, "length", nullptr, nullptr}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.text);
        const Judge judge(*findCheckKind(c.kind));
        EXPECT_EQ(judge.valid(c.text), c.valid);
        const CheckAnswer answer = judge.answer(c.text, c.explain);
        EXPECT_EQ(answer.valid(), c.valid);
        for (int field = 0; field < kCheckFieldCount; ++field) {
            SCOPED_TRACE(field);
            EXPECT_EQ(answer.words(static_cast<CheckField>(field)), c.words[field] ? c.words[field] : "");
        }
    }
}

// A rest longer than a line of the command line can quote is cut there too, with "...".
TEST(Judge, QuotesALongRestAsTheCommandLineDoes) {
    const std::string text = "A" + std::string(kQuotedRestLimit + 10, 'x');
    const CheckAnswer answer = Judge(*findCheckKind("desktop")).answer(text, false);
    const std::string expected = "'" + std::string(kQuotedRestLimit, 'x') + "...' is not a valid integer value";
    EXPECT_EQ(answer.words(CheckField::message), expected);
}

}  // namespace
}  // namespace diradez
