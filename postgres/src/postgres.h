// The PostgreSQL server headers this extension uses, with C linkage. PostgreSQL reports errors
// by longjmp: only code inside runGuarded (boundary.h) may use C++ objects that need
// destruction, and such code calls nothing declared here that can raise an error.
#pragma once

extern "C" {
#include <postgres.h>
// After postgres.h, as the server's own sources include them.
#include <fmgr.h>
#include <funcapi.h>
#include <mb/pg_wchar.h>
#include <miscadmin.h>
#include <nodes/nodeFuncs.h>
#include <nodes/primnodes.h>
#include <nodes/supportnodes.h>
#include <utils/builtins.h>
}
