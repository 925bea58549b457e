#include "diradez/layout_generate.h"

namespace diradez {

NumberHead numberHead(RegionIndex region, char second) {
    const Region& row = regionTable()[static_cast<std::size_t>(static_cast<int>(region))];
    return NumberHead(
        row.letter, second,
        static_cast<std::uint32_t>(row.code.tens + 9 * row.code.units + 8 * secondCharacterValue(second)));
}

std::string drawLayoutNumber(RandomSource& source, const LayoutRequest& request) {
    const LayoutDraw draw = drawLayout(source, request);
    char text[kMaxNumberLength];
    const NumberHead head = numberHead(draw.region, secondCharacter(request.layout, draw.sex, draw.variant));
    return std::string(text, writeLayoutNumber(text, head, draw.serial));
}

}  // namespace diradez
