#include "diradez/identifier_table.h"

#include <vector>

#include "diradez/business_number_generate.h"
#include "diradez/citizen_certificate.h"
#include "diradez/donation_code.h"
#include "diradez/draw_stream.h"
#include "diradez/mobile_barcode.h"

namespace diradez {
namespace {

template <BusinessRule rule>
CodeJudgement judgeBusiness(std::string_view text) {
    return judgeBusinessNumber(text, rule);
}

template <BusinessRule rule>
constexpr CodeRow businessRow(std::string_view name, std::string_view summary, std::string_view chineseName) {
    return {name,
            summary,
            chineseName,
            judgeBusiness<rule>,
            businessNumberCount(rule),
            kBusinessNumberDraws,
            [](DrawStream& stream) { return drawBusinessPlace(stream, rule); },
            [](std::uint64_t place, char* out) { return writeBusinessNumberAt(place, rule, out); },
            {},
            nullptr};
}

// A code judged by its format alone.
template <CodeFault (*judge)(std::string_view)>
CodeJudgement formatJudgement(std::string_view text) {
    return {judge(text), {}, {}};
}

const CodeRow kCodeRows[] = {
    businessRow<BusinessRule::current>(
        "business-number",
        "the Unified Business Number (8 digits), judged by the rule in force since 2023-04-01: the weighted sum of "
        "its digits divisible by 5, or with 7 in position 7 that sum plus 1",
        "统一编号"),
    businessRow<BusinessRule::legacy>(
        "business-number-legacy",
        "the Unified Business Number judged by the rule before 2023-04-01: the same sums divisible by 10",
        "统一编号(2023 年前规则)"),
    {"mobile-barcode",
     "the e-invoice mobile barcode: / and 7 of 0-9, A-Z, '.', '+' and '-' (a format rule: no check character)",
     "手机条码",
     formatJudgement<judgeMobileBarcode>,
     kMobileBarcodeCount,
     kMobileBarcodeDraws,
     [](DrawStream& stream) { return drawMobileBarcodePlace(stream); },
     writeMobileBarcodeAt,
     {FindShape::markedRun, '/', kMobileBarcodeAlphabet, {}},
     mobileBarcodePlace},
    {"donation-code",
     "the e-invoice donation code: 3 to 7 digits (a format rule: no check digit)",
     "捐赠码",
     formatJudgement<judgeDonationCode>,
     kDonationCodeCount,
     kDonationCodeDraws,
     [](DrawStream& stream) { return drawDonationCodePlace(stream); },
     writeDonationCodeAt,
     {FindShape::never, 0, {}, "every run of 3 to 7 digits in a text would be one"},
     nullptr},
    {"citizen-certificate",
     "the citizen digital certificate number: 2 upper-case letters and 14 digits (a format rule: no check digit)",
     "自然人凭证",
     formatJudgement<judgeCitizenCertificate>,
     kCitizenCertificateCount,
     kCitizenCertificateDraws,
     [](DrawStream& stream) { return drawCitizenCertificatePlace(stream); },
     writeCitizenCertificateAt,
     {},
     citizenCertificatePlace},
};

// The rows of a group, as bits.
unsigned rowsOf(unsigned group) {
    unsigned rows = 0;
    for (int row = 0; row < kIdentifierCount; ++row) {
        if (group == 0 || (kIdentifierRows[row].groups & group) != 0) rows |= 1u << row;
    }
    return rows;
}

std::vector<CheckKind> makeCheckKinds() {
    std::vector<CheckKind> kinds{
        {"desktop",
         "exactly the desktop tool's Check button (the rest after the letter must convert to an integer, else the "
         "verdict is error with the conversion message), which calls a text correct only when it is a letter "
         "followed by exactly nine decimal digits: A$75BCD15, A\u00a0123456789 and A+123456789 are wrong, though "
         "their rest converts to 123456789",
         std::nullopt, std::nullopt},
    };
    for (int row = 0; row < kIdentifierCount; ++row)
        kinds.push_back({kIdentifierRows[row].name, kIdentifierRows[row].summary, 1u << row, std::nullopt});
    kinds.push_back({"resident", "either resident certificate layout", rowsOf(kResidentGroup), std::nullopt});
    kinds.push_back({"any", "any of the persons' layouts", rowsOf(kNoGroup), std::nullopt});
    for (int code = 0; code < static_cast<int>(std::size(kCodeRows)); ++code)
        kinds.push_back({kCodeRows[code].name, kCodeRows[code].summary, std::nullopt, code});
    return kinds;
}

std::vector<GenerateKind> makeGenerateKinds() {
    std::vector<GenerateKind> kinds;
    for (int row = 0; row < kIdentifierCount; ++row)
        kinds.push_back({kIdentifierRows[row].name, kIdentifierRows[row].summary, row, std::nullopt});
    for (int code = 0; code < static_cast<int>(std::size(kCodeRows)); ++code)
        kinds.push_back({kCodeRows[code].name, kCodeRows[code].summary, std::nullopt, code});
    return kinds;
}

template <typename List>
std::string joined(const List& list, std::string_view separator) {
    std::string text;
    for (const auto& entry : list) {
        if (!text.empty()) text += separator;
        text += entry.name;
    }
    return text;
}

}  // namespace

std::span<const CodeRow> codeRows() {
    return kCodeRows;
}

std::optional<BusinessRule> businessRuleOf(const CodeRow& row) {
    if (row.judge == judgeBusiness<BusinessRule::current>) return BusinessRule::current;
    if (row.judge == judgeBusiness<BusinessRule::legacy>) return BusinessRule::legacy;
    return std::nullopt;
}

std::span<const CheckKind> checkKinds() {
    static const std::vector<CheckKind> kinds = makeCheckKinds();
    return kinds;
}

const CheckKind& defaultCheckKind() {
    static const CheckKind& any = *findCheckKind("any");
    return any;
}

const CheckKind* findCheckKind(std::string_view name) {
    for (const CheckKind& kind : checkKinds()) {
        if (kind.name == name) return &kind;
    }
    return nullptr;
}

std::span<const GenerateKind> generateKinds() {
    static const std::vector<GenerateKind> kinds = makeGenerateKinds();
    return kinds;
}

const GenerateKind* findGenerateKind(std::string_view name) {
    for (const GenerateKind& kind : generateKinds()) {
        if (kind.name == name) return &kind;
    }
    return nullptr;
}

std::string checkKindNames(std::string_view separator) {
    return joined(checkKinds(), separator);
}

std::string generateKindNames(std::string_view separator) {
    return joined(generateKinds(), separator);
}

}  // namespace diradez
