// The mark that tells the server this library was built for its version.
#include "postgres.h"

extern "C" {
PG_MODULE_MAGIC;
}
