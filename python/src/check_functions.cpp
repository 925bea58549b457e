/*
 * Answers whether texts are valid identifiers of a kind, either as dicts of named fields or as
 * NumPy boolean masks. The entry points read the kind first and build a Judge from it. The dict
 * functions pass the judge's CheckAnswer through lineOf, which picks the field set for the kind,
 * to fieldsOf, which makes the Python values. The functions for many texts share one Judge across
 * the input and store results by index, so the output keeps the input's order.
 */
#include "check_functions.h"

#include <pybind11/numpy.h>

#include <array>
#include <string>
#include <vector>

#include "arguments.h"
#include "diradez/explanation.h"
#include "diradez/judge.h"
#include "python_text.h"
#include "text_chunks.h"
#include "unicode_array.h"

namespace py = pybind11;

namespace diradez::python {
namespace {

// The judge's fields that the command line's JSON names, beside the rules' names for them.
constexpr std::array<CheckField, kDesktopFieldNames.size()> kDesktopFields{
    CheckField::input, CheckField::verdict, CheckField::message, CheckField::region, CheckField::position2};
// Entry i here is shown under entry i of kLayoutFieldNames, so the two arrays must keep the same
// order; the shared size only guarantees equal length.
constexpr std::array<CheckField, kLayoutFieldNames.size()> kLayoutFields{
    CheckField::input,     CheckField::verdict,   CheckField::kind,  CheckField::region,
    CheckField::sex,       CheckField::reason,    CheckField::position2, CheckField::position3,
    CheckField::rules,     CheckField::seventhDigitCase};

template <std::size_t size>
py::dict fieldsOf(const CheckAnswer& answer,
                  py::handle input,
                  const std::array<std::string_view, size>& names,
                  const std::array<CheckField, size>& fields,
                  bool explain) {
    py::dict line;
    // Without explain only the leading entries are shown, so a field's place in the arrays also
    // decides whether it appears in the short form.
    const std::size_t shown = explain ? size : kUnexplainedFieldCount;
    for (std::size_t i = 0; i < shown; ++i) {
        const std::string_view words = answer.words(fields[i]);
        py::object value;
        if (fields[i] == CheckField::input) {
            // The caller's own object goes into the dict with a new reference, not a str rebuilt
            // from the UTF-8.
            value = py::reinterpret_borrow<py::object>(input);
        } else if (words.empty()) {
            // An empty answer becomes None. This test comes before the bool case, so an unset
            // seventhDigitCase is None and not False.
            value = py::none();
        } else if (fields[i] == CheckField::seventhDigitCase) {
            value = py::bool_(words == "true");
        } else {
            value = py::reinterpret_steal<py::object>(strOf(words));
        }
        line[py::reinterpret_steal<py::object>(strOf(names[i]))] = value;
    }
    return line;
}

// The command line's JSON line of a text, as a dict; input is the str the text came from.
py::dict lineOf(const CheckKind& kind, const CheckAnswer& answer, py::handle input, bool explain) {
    if (kind.isDesktop()) return fieldsOf(answer, input, kDesktopFieldNames, kDesktopFields, explain);
    return fieldsOf(answer, input, kLayoutFieldNames, kLayoutFields, explain);
}

py::dict check(py::handle text, py::handle kind, py::handle explain) {
    const CheckKind& checkKind = checkKindArgument(kind);
    const bool explained = requireBool(explain, "explain");
    std::string spare;
    const CheckAnswer answer = Judge(checkKind).answer(utf8Of(requireStr(text, "text"), spare), explained);
    return lineOf(checkKind, answer, text, explained);
}

py::list checkMany(py::handle texts, py::handle kind, py::handle explain) {
    const CheckKind& checkKind = checkKindArgument(kind);
    const bool explained = requireBool(explain, "explain");
    const Judge judge(checkKind);
    // The list starts with empty slots of the final length, and the second callback fills them by
    // index.
    py::list lines(textCount(texts));
    std::vector<CheckAnswer> answers;
    // answers is shared by the two callbacks and holds one chunk at a time: the first judges
    // without making Python objects, the second turns answers[i] and chunk[i] into the dict at
    // first + i. For a chunk with first 100, its third text fills slot 102.
    readInChunks(
        texts, py::handle(),
        [&](std::span<const Text> chunk, std::size_t) {
            answers.clear();
            for (const Text& text : chunk)
                answers.push_back(judge.answer(text.utf8, explained));
        },
        [&](std::span<const Text> chunk, std::size_t first) {
            for (std::size_t i = 0; i < chunk.size(); ++i)
                lines[first + i] = lineOf(checkKind, answers[i], chunk[i].object, explained);
        });
    return lines;
}

py::array_t<bool> validMask(py::handle texts, py::handle kind, py::handle missingMarker) {
    const Judge judge(checkKindArgument(kind));
    // A new NumPy array is not zeroed, so an entry has a defined value only once the callback
    // below has written it.
    py::array_t<bool> mask(static_cast<py::ssize_t>(textCount(texts)));
    bool* valid = mask.mutable_data();
    readInChunks(
        texts, missingMarker,
        [&](std::span<const Text> chunk, std::size_t first) {
            // A missing entry is False and never reaches the judge; the missing() test must stay
            // on the left.
            for (std::size_t i = 0; i < chunk.size(); ++i)
                valid[first + i] = !chunk[i].missing() && judge.valid(chunk[i].utf8);
        },
        [](std::span<const Text>, std::size_t) {});
    return mask;
}

py::array_t<bool> validMaskOfUnicode(py::handle texts, py::handle kind) {
    const Judge judge(checkKindArgument(kind));
    return judgeUnicodeArray(texts, [&judge](std::string_view text) { return judge.valid(text); });
}

}  // namespace

// The two underscored functions have no defaults, so their caller passes each argument.
void addCheckFunctions(py::module_& module) {
    module.def("check", &check, py::arg("text"), py::arg("kind") = "any", py::arg("explain") = false,
               "The line of diradez-cli check --format json [--kind KIND] [--explain], as a dict.");
    module.def("check_many", &checkMany, py::arg("texts"), py::arg("kind") = "any", py::arg("explain") = false,
               "check's dict for each text of a list, tuple or numpy array of objects.");
    module.def("_valid_mask", &validMask, py::arg("texts"), py::arg("kind"), py::arg("missing"));
    module.def("_valid_mask_of_unicode", &validMaskOfUnicode, py::arg("texts"), py::arg("kind"));
}

}  // namespace diradez::python
