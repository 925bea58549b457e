#include "docs/template_markers.h"

namespace diradez::cli {

std::string fillTemplate(std::string_view text, std::string_view marker,
                         const std::function<std::string(std::string_view rest)>& filler) {
    std::string out;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size() - 1) + 1;
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end);
        if (line.starts_with(marker)) {
            std::string_view rest = line.substr(marker.size());
            if (rest.ends_with('\n')) rest.remove_suffix(1);
            out += filler(rest);
        } else {
            out += line;
        }
    }
    return out;
}

}  // namespace diradez::cli
