/*
 * Works out, at construction, the fixed text that surrounds a number, so that writing a row later
 * only copies pieces. Codes share one tail; other numbers have a tail for each region and sex.
 */
#include "generating/number_writer.h"

#include <string>
#include <string_view>
#include <vector>

#include "diradez/numbers/generate_options.h"

namespace diradez::cli {

// opening_ reads rows_, so rows_ must stay declared before it in the class.
NumberWriter::NumberWriter(Format format, Layout layout, Output& output)
    : rows_(format,
            format == Format::text ? std::vector<Column>{{"id"}} : std::vector<Column>{{"id"}, {"region"}, {"sex"}},
            output),
      opening_(rows_.plainOpening(0)),
      heads_(numbers::numberHeadsOf(layout)) {
    std::string codeTail(rows_.plainClosing());
    if (format != Format::text) codeTail += rows_.nullField(1) + rows_.nullField(2);
    codeTail_ = Tail(codeTail + std::string(rows_.rowEnd()));
    for (int region = 0; region < kRegionCount; ++region) {
        const Region& row = regionTable()[static_cast<std::size_t>(region)];
        for (int sex = 1; sex <= 2; ++sex) {
            std::string tail(rows_.plainClosing());
            if (format != Format::text) {
                tail += rows_.constantField(1, std::string_view(&row.letter, 1));
                tail += rows_.constantField(2, numbers::sexWord(sex));
            }
            tail += rows_.rowEnd();
            // Sex runs from 1, so region 3 with sex 2 lands at 3 * 2 + 2 - 1 = 7.
            tails_[tailIndex(region, sex)] = Tail(tail);
        }
    }
}

}  // namespace diradez::cli
