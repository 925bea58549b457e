/*
 * Makes a list of generated identifier strings from Python arguments. The readers at the top turn
 * each argument into a GenerateOptions value or throw an error that names the parameter. generate
 * then checks the options together, has the library write the numbers into one packed buffer
 * without the GIL, and takes the GIL back to copy each number into its own str. NumberTexts links
 * the two halves: it records the lengths by which the copying loop finds where each number begins.
 */
#include "generate_function.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "arguments.h"
#include "diradez/bulk_generate.h"
#include "diradez/choice.h"
#include "diradez/clock.h"
#include "diradez/identifier_table.h"
#include "diradez/numbers/generate_numbers.h"
#include "diradez/numbers/generate_options.h"
#include "diradez/numbers/text_sink.h"

namespace py = pybind11;

namespace diradez::python {
namespace {

// A Python int from 0 to max (bool is no number here).
std::uint64_t wholeNumber(py::handle value, const char* name, std::uint64_t max) {
    // bool is a subclass of int in Python, so True would pass PyLong_Check alone.
    if (!PyLong_Check(value.ptr()) || PyBool_Check(value.ptr())) refuseType(name, "int", value);
    const std::string words = py::str(value);
    int overflow = 0;
    const long long number = PyLong_AsLongLongAndOverflow(value.ptr(), &overflow);
    // An int beyond long long raises nothing here: it sets overflow and returns -1, so 2**70 is
    // refused with the same message as -1.
    if (overflow != 0 || number < 0 || static_cast<unsigned long long>(number) > max) {
        refuseValue(name, words, "a whole number from 0 to " + std::to_string(max));
    }
    return static_cast<std::uint64_t>(number);
}

const GenerateKind& kindArgument(py::handle kind) {
    const std::string_view name = textOf(kind, "kind");
    if (const GenerateKind* found = findGenerateKind(name)) return *found;
    refuseValue("kind", name, "one of " + generateKindNames(", "));
}

std::optional<int> regionArgument(py::handle region) {
    const std::string_view text = textOf(region, "region");
    // The outer optional tells whether the text was understood; the value inside is handed on as
    // the choice.
    if (const std::optional<Chosen> chosen = readRegion(text)) return chosen->value;
    refuseValue("region", text, "a letter A-Z, a name from regions(), or any");
}

// 1 or 2 as an int, or any of the command line's words for a sex.
std::optional<int> sexArgument(py::handle sex) {
    std::string text;
    if (PyLong_Check(sex.ptr()) && !PyBool_Check(sex.ptr())) {
        // An int goes through the same reader as a word: 1 becomes the text "1".
        text = py::str(sex);
    } else if (PyUnicode_Check(sex.ptr())) {
        text = textOf(sex, "sex");
    } else {
        refuseType("sex", "int or str", sex);
    }
    if (const std::optional<Chosen> chosen = readSex(text)) return chosen->value;
    refuseValue("sex", text, "1, male, 2, female or any");
}

// Numbers written one after another, their lengths beside them.
struct NumberTexts {
    // The place for the next number and for its length. Nothing here checks bounds, so both
    // buffers must already have room for the whole run, and a length must fit in 8 bits.
    char* end;
    std::uint8_t* length;

    char* room() { return end; }
    void wrote(std::size_t written) {
        end += written;
        *length++ = static_cast<std::uint8_t>(written);
    }
};

py::list generate(py::handle count,
                  py::handle kind,
                  py::handle region,
                  py::handle sex,
                  py::handle seed,
                  py::handle unique) {
    numbers::GenerateOptions options;
    // The limit keeps count times a length of up to 16 bytes within Py_ssize_t.
    options.count = wholeNumber(count, "count", PY_SSIZE_T_MAX / 16);
    options.choose(kindArgument(kind));
    options.region = regionArgument(region);
    options.sex = sexArgument(sex);
    // Needs kind, region and sex to be set already, since it judges them in combination.
    if (const std::optional<std::string> why = options.regionOrSexWithout())
        throw py::value_error("region, sex: " + *why + "; give 'any'");
    options.unique = requireBool(unique, "unique");
    if (options.unique) {
        if (const std::optional<std::string> why = options.countBeyondUnique())
            throw py::value_error("unique: count " + std::to_string(options.count) + " " + *why);
    }
    const std::uint32_t seedValue =
        seed.is_none() ? subSecondSeed() : static_cast<std::uint32_t>(wholeNumber(seed, "seed", UINT32_MAX));

    // Made without the GIL, one after another with their lengths beside; then one str each.
    const std::size_t longest = options.code ? kLongestCode : kMaxNumberLength;
    std::string texts;
    std::vector<std::uint8_t> lengths;
    {
        py::gil_scoped_release release;
        // Sized once for the longest possible numbers, because the raw pointers in NumberTexts
        // would dangle if the string grew during the run.
        texts.resize(options.count * longest);
        lengths.resize(options.count);
        NumberTexts written{texts.data(), lengths.data()};
        numbers::TextSink sink(options.kind, written);
        numbers::generateNumbers(sink, options, seedValue);
    }
    py::list made(static_cast<py::ssize_t>(options.count));
    std::size_t start = 0;
    // The numbers lie without gaps, whatever longest is: lengths 10 and 8 put the first at bytes 0
    // to 9 and the second at 10 to 17, so start is the sum of the lengths before.
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        // Numbers are ASCII: a str of the most compact kind, filled in place.
        PyObject* number = PyUnicode_New(lengths[i], 127);
        if (number == nullptr) throw py::error_already_set();
        std::memcpy(PyUnicode_1BYTE_DATA(number), texts.data() + start, lengths[i]);
        // Hands the new reference to the list, so number must not be released here. The macro does
        // not release an old item, which is right only because the slots of the new list are still
        // empty.
        PyList_SET_ITEM(made.ptr(), static_cast<Py_ssize_t>(i), number);
        start += lengths[i];
    }
    return made;
}

}  // namespace

void addGenerateFunction(py::module_& module) {
    module.def("generate", &generate, py::arg("count") = 1, py::arg("kind") = std::string(generateKinds().front().name),
               py::arg("region") = "any", py::arg("sex") = "any", py::arg("seed") = py::none(),
               py::arg("unique") = false,
               "The numbers of diradez-cli generate with the same options; without a seed, seeded as it seeds.");
}

}  // namespace diradez::python
