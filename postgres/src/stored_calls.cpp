// diradez_calls_without_kind: whether a stored expression or query (a pg_node_tree of the
// catalogs: a constraint, an index, a view, a default...) calls a function without its second
// argument, kind. A stored call keeps only the arguments written; the server fills in the
// defaults when it plans the call, so such a call answers by whatever the default is then. The
// update from 1.51, which changes the default kind, looks for them first; the library keeps this
// function for as long as that update script ships.
//
// It runs no C++ that can throw and holds no C++ object, so it needs no runGuarded: an error of
// the server's (a tree it cannot read) unwinds only these plain frames.
#include "postgres.h"

namespace {

// A call leaves kind out when fewer than two arguments come by position and none is named kind
// (the parser keeps named arguments as written, each with its place among the parameters).
bool leavesOutKind(const FuncExpr* call) {
    constexpr int kKindArgument = 1;
    int positional = 0;
    ListCell* cell;
    foreach (cell, call->args) {
        const Node* argument = static_cast<const Node*>(lfirst(cell));
        if (!IsA(argument, NamedArgExpr)) {
            ++positional;
        } else if (reinterpret_cast<const NamedArgExpr*>(argument)->argnumber == kKindArgument) {
            return false;
        }
    }
    return positional <= kKindArgument;
}

// PostgreSQL 15 declares the walkers' callback as C's unprototyped bool (*)(); the walkers call
// it with the node and the context.
using Walker = bool (*)();

Walker asWalker(bool (*walker)(Node*, void*) noexcept) {
    return reinterpret_cast<Walker>(reinterpret_cast<void (*)()>(walker));
}

// True as soon as the tree under node holds a call of *function that leaves kind out. Queries
// (views, rules, SQL-standard function bodies, subqueries) are walked into, range tables included.
bool findCallWithoutKind(Node* node, void* function) noexcept {
    if (node == nullptr) return false;
    if (IsA(node, FuncExpr)) {
        const auto* call = reinterpret_cast<const FuncExpr*>(node);
        if (call->funcid == *static_cast<const Oid*>(function) && leavesOutKind(call)) return true;
    }
    if (IsA(node, Query)) {
        return query_tree_walker(reinterpret_cast<Query*>(node), asWalker(findCallWithoutKind), function, 0);
    }
    return expression_tree_walker(node, asWalker(findCallWithoutKind), function);
}

}  // namespace

extern "C" {

PG_FUNCTION_INFO_V1(diradez_calls_without_kind);
Datum diradez_calls_without_kind(PG_FUNCTION_ARGS) {
    char* tree = text_to_cstring(PG_GETARG_TEXT_PP(0));
    Oid function = PG_GETARG_OID(1);
    PG_RETURN_BOOL(findCallWithoutKind(static_cast<Node*>(stringToNode(tree)), &function));
}

}  // extern "C"
