#pragma once
// Splitting text at a separator, keeping empty pieces ("a//b/" at '/' gives "a", "", "b", "") or
// dropping them ("a////b//" at "//" gives "a", "b").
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

// The pieces view `text`.
inline std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t cut = text.find(separator, start);
        const std::string_view piece = text.substr(start, cut == std::string_view::npos ? cut : cut - start);
        if (!piece.empty()) pieces.push_back(piece);
        if (cut == std::string_view::npos) break;
        start = cut + separator.size();
    }
    return pieces;
}

}  // namespace Tavorin
