// diradez_generate_support: the planner's estimate of diradez_generate's rows. A constant count
// is the number of rows it makes, so a plan over ten million rows is not made for a thousand.
#include <algorithm>

#include "postgres.h"

extern "C" {

PG_FUNCTION_INFO_V1(diradez_generate_support);
Datum diradez_generate_support(PG_FUNCTION_ARGS) {
    Node* request = reinterpret_cast<Node*>(PG_GETARG_POINTER(0));
    if (!IsA(request, SupportRequestRows)) PG_RETURN_POINTER(nullptr);
    auto* estimate = reinterpret_cast<SupportRequestRows*>(request);
    if (!IsA(estimate->node, FuncExpr)) PG_RETURN_POINTER(nullptr);
    // The planner has put the arguments in their declared order, defaults filled in.
    const List* arguments = reinterpret_cast<const FuncExpr*>(estimate->node)->args;
    if (list_length(arguments) < 1 || !IsA(linitial(arguments), Const)) PG_RETURN_POINTER(nullptr);
    const auto* count = static_cast<const Const*>(linitial(arguments));
    if (count->constisnull) PG_RETURN_POINTER(nullptr);
    estimate->rows = static_cast<double>(std::max<int64>(DatumGetInt64(count->constvalue), 0));
    PG_RETURN_POINTER(estimate);
}

}  // extern "C"
