// A shared library of someone else's with the installed static rules library linked into it:
// this links only when the rules library is position-independent.
#include <diradez/rules.h>

extern "C" int sharedIsCorrect(const char* text) {
    return diradez::checkNumber(text) == diradez::Verdict::correct;
}
