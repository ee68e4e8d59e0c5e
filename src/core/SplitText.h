#pragma once
// Splitting text at a separator, keeping empty pieces: "a//b/" gives "a", "", "b", "".
#include <string>
#include <string_view>
#include <vector>

namespace Tavorin {

inline std::vector<std::string> SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t cut = text.find(separator, start);
        pieces.emplace_back(text.substr(start, cut == std::string_view::npos ? cut : cut - start));
        if (cut == std::string_view::npos) return pieces;
        start = cut + 1;
    }
}

}  // namespace Tavorin
