#include "find_functions.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "arguments.h"
#include "diradez/hmac_sha256.h"
#include "diradez/identifier_scanner.h"
#include "diradez/stand_in.h"
#include "python_text.h"

namespace py = pybind11;

namespace diradez::python {
namespace {

// The UTF-8 of a str, byte for byte its code points: a lone surrogate, which has no UTF-8, as
// the three bytes Python's "surrogatepass" gives it (kept in holder), so that mask's copy keeps
// it and it still counts as one code point. The scanner reads those bytes as it reads any
// character beyond ASCII: as a separator.
std::string_view exactUtf8Of(PyObject* text, py::object& holder) {
    Py_ssize_t size = 0;
    if (const char* data = PyUnicode_AsUTF8AndSize(text, &size)) return {data, static_cast<std::size_t>(size)};
    if (!PyErr_ExceptionMatches(PyExc_UnicodeEncodeError)) throw py::error_already_set();
    PyErr_Clear();
    holder = py::reinterpret_steal<py::object>(PyUnicode_AsEncodedString(text, "utf-8", "surrogatepass"));
    if (!holder) throw py::error_already_set();
    return {PyBytes_AS_STRING(holder.ptr()), static_cast<std::size_t>(PyBytes_GET_SIZE(holder.ptr()))};
}

// The kinds of a comma list, as find --kind takes it.
ScanKinds scanKindsArgument(py::handle kind) {
    const std::string_view names = textOf(kind, "kind");
    try {
        return scanKindsOf(names);
    } catch (const std::invalid_argument& error) {
        throw py::value_error("kind: " + std::string(error.what()));
    }
}

// How many code points the well-formed UTF-8 holds: its bytes less the continuation bytes.
std::uint64_t codePointsIn(std::string_view utf8) {
    std::uint64_t count = 0;
    for (const char byte : utf8)
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return count;
}

struct Found {
    std::uint64_t start = 0;  // in code points
    std::string_view text;
    const GenerateKind* kind = nullptr;
};

// The identifiers found, with where each starts in code points, counted on as the scan goes.
class FoundList final : public FoundSink {
public:
    explicit FoundList(std::string_view text) : text_(text) {}

    void found(const FoundIdentifier& identifier) override {
        const auto start = static_cast<std::size_t>(identifier.start);
        codePoints_ += codePointsIn(text_.substr(counted_, start - counted_));
        counted_ = start;
        list.push_back({codePoints_, identifier.text, identifier.kind});
    }

    std::vector<Found> list;

private:
    std::string_view text_;
    std::size_t counted_ = 0;  // bytes
    std::uint64_t codePoints_ = 0;
};

// The str of a kind's name, made once per call however many identifiers are of that kind.
class KindNames {
public:
    py::handle nameOf(const GenerateKind& kind) {
        for (const auto& [known, name] : names_) {
            if (known == &kind) return name;
        }
        return names_.emplace_back(&kind, py::reinterpret_steal<py::object>(strOf(kind.name))).second;
    }

private:
    std::vector<std::pair<const GenerateKind*, py::object>> names_;
};

py::list find(py::handle text, py::handle kind) {
    PyObject* input = requireStr(text, "text");
    const IdentifierScanner scanner(scanKindsArgument(kind));
    py::object holder;
    const std::string_view utf8 = exactUtf8Of(input, holder);
    FoundList found(utf8);
    {
        // The str, and so its UTF-8, is the caller's argument: it outlives the call.
        py::gil_scoped_release release;
        scanner.scan(utf8, 0, 0, true, found);
    }
    const py::str startKey("start"), endKey("end"), kindKey("kind"), textKey("text");
    KindNames kindNames;
    py::list rows(found.list.size());
    for (std::size_t i = 0; i < found.list.size(); ++i) {
        const Found& identifier = found.list[i];
        py::dict row;
        row[startKey] = identifier.start;
        // An identifier is ASCII: one code point a byte.
        row[endKey] = identifier.start + identifier.text.size();
        row[kindKey] = kindNames.nameOf(*identifier.kind);
        row[textKey] = py::reinterpret_steal<py::object>(strOf(identifier.text));
        rows[i] = std::move(row);
    }
    return rows;
}

// The text with each identifier found replaced: starred, or by its stand-in under the key.
class MaskedCopy final : public FoundSink {
public:
    MaskedCopy(std::string_view text, const KeyedHash* key) : text_(text), key_(key) { copy_.reserve(text.size()); }

    void found(const FoundIdentifier& identifier) override {
        const auto start = static_cast<std::size_t>(identifier.start);
        copy_.append(text_.substr(copied_, start - copied_));
        copy_ += key_ ? standInOf(identifier.text, *identifier.kind, *key_) : starredIdentifier(identifier.text);
        copied_ = start + identifier.text.size();
    }

    std::string finished() {
        copy_.append(text_.substr(copied_));
        return std::move(copy_);
    }

private:
    std::string_view text_;
    const KeyedHash* key_;
    std::string copy_;
    std::size_t copied_ = 0;
};

bool standInsArgument(py::handle replaceWith) {
    const std::string_view name = textOf(replaceWith, "replace_with");
    if (name == "stars") return false;
    if (name == "stand-ins") return true;
    refuseValue("replace_with", name, "stars or stand-ins");
}

// The key's bytes: bytes as they are, a str as its UTF-8; nothing for None.
std::optional<std::string> keyArgument(py::handle key) {
    if (key.is_none()) return std::nullopt;
    if (PyBytes_Check(key.ptr())) {
        return std::string(PyBytes_AS_STRING(key.ptr()), static_cast<std::size_t>(PyBytes_GET_SIZE(key.ptr())));
    }
    if (PyUnicode_Check(key.ptr())) return std::string(textOf(key, "key"));
    refuseType("key", "bytes, str or None", key);
}

// The keyed hash of stand-ins; the key itself is never quoted in an error.
std::unique_ptr<HmacSha256> standInKey(const std::optional<std::string>& key) {
    const std::string needs =
        "replace_with='stand-ins' needs a key of at least " + std::to_string(kShortestStandInKey) + " bytes";
    if (!key) throw py::value_error("key: " + needs);
    if (key->size() < kShortestStandInKey)
        throw py::value_error("key: the key has " + std::to_string(key->size()) + " bytes; " + needs);
    return std::make_unique<HmacSha256>(*key);
}

py::str mask(py::handle text, py::handle replaceWith, py::handle key, py::handle kind) {
    PyObject* input = requireStr(text, "text");
    const bool standIns = standInsArgument(replaceWith);
    // A key with stars is read for its type alone, as diradez-cli mask reads no key for stars.
    const std::optional<std::string> keyBytes = keyArgument(key);
    const IdentifierScanner scanner(scanKindsArgument(kind));
    const std::unique_ptr<HmacSha256> hash = standIns ? standInKey(keyBytes) : nullptr;
    py::object holder;
    const std::string_view utf8 = exactUtf8Of(input, holder);
    std::string copy;
    {
        py::gil_scoped_release release;
        MaskedCopy masked(utf8, hash.get());
        scanner.scan(utf8, 0, 0, true, masked);
        copy = masked.finished();
    }
    PyObject* result = PyUnicode_DecodeUTF8(copy.data(), static_cast<Py_ssize_t>(copy.size()), "surrogatepass");
    if (result == nullptr) throw py::error_already_set();
    return py::reinterpret_steal<py::str>(result);
}

}  // namespace

void addFindFunctions(py::module_& module) {
    const std::string anyKind(defaultCheckKind().name);
    module.def("find", &find, py::arg("text"), py::arg("kind") = anyKind,
               "The identifiers diradez-cli find --kind KIND finds in the text, each a dict of its start and end "
               "(str indices), kind and text.");
    module.def("mask", &mask, py::arg("text"), py::arg("replace_with") = "stars", py::arg("key") = py::none(),
               py::arg("kind") = anyKind,
               "The text as diradez-cli mask --with stars|stand-ins copies it; stand-ins need a key (bytes, or a "
               "str as UTF-8) of at least 16 bytes.");
}

}  // namespace diradez::python
