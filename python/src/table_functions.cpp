#include "table_functions.h"

#include <string>

#include "arguments.h"
#include "diradez/identifier_table.h"
#include "diradez/judge.h"
#include "diradez/layout.h"
#include "diradez/region.h"
#include "python_text.h"

namespace py = pybind11;

namespace diradez::python {
namespace {

py::str strFrom(std::string_view utf8) {
    return py::reinterpret_steal<py::str>(strOf(utf8));
}

// The rows of diradez-cli regions --format json.
py::list regions() {
    py::list rows;
    int index = 0;
    for (const Region& region : regionTable()) {
        const char code[] = {static_cast<char>('0' + region.code.tens), static_cast<char>('0' + region.code.units)};
        py::dict row;
        row["index"] = index++;
        row["name"] = strFrom(region.listText);
        row["letter"] = strFrom({&region.letter, 1});
        row["code"] = strFrom({code, sizeof code});
        rows.append(row);
    }
    return rows;
}

// The kinds check takes, or the kinds generate takes (the identifier table's rows).
py::list kinds(py::handle command) {
    const std::string name = py::str(requireStr(command, "command"));
    py::list names;
    if (name == "check") {
        for (const CheckKind& kind : checkKinds())
            names.append(strFrom(kind.name));
    } else if (name == "generate") {
        for (const GenerateKind& kind : generateKinds())
            names.append(strFrom(kind.name));
    } else {
        refuseValue("command", name, "check or generate");
    }
    return names;
}

// The reasons check's explanation gives for a wrong text.
py::list reasons() {
    py::list names;
    for (const std::string_view reason : reasonNames())
        names.append(strFrom(reason));
    return names;
}

}  // namespace

void addTableFunctions(py::module_& module) {
    module.def("regions", &regions, "The rows of diradez-cli regions --format json, as dicts.");
    module.def("kinds", &kinds, py::arg("command") = "check",
               "The kinds diradez-cli check --kind (or generate --kind) takes, in the order help lists them.");
    module.def("reasons", &reasons, "The reasons check(..., explain=True) gives for a wrong text.");
}

}  // namespace diradez::python
