#include "forms/bevel.h"

namespace forms {

void Bevel::paint(HDC dc) const {
    RECT frame = rect();
    DrawEdge(dc, &frame, BDR_SUNKENOUTER, BF_RECT);
}

}  // namespace forms
