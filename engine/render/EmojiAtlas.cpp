/*
 * Packs glyph pictures into one RGBA picture with a text index, reads such a pair back, and copies
 * single glyphs out of it. Pack and Load are the two ends of the same format: what Pack writes
 * after the header line, Load parses into a map from name to rectangle, and Cut uses that
 * rectangle to copy rows out of the kept picture. Names are put in upper case on writing, loading
 * and lookup, so their case does not matter. CodePoints and NamesIn work on names alone and need
 * no loaded atlas.
 */
#include "engine/render/EmojiAtlas.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "engine/storage/Storage.h"

namespace Engine {
namespace {
constexpr std::string_view kHeader = "tavorin-emoji-atlas 1";

bool IsHex(char c) {
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

std::string Upper(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::toupper(c); });
    return out;
}
}  // namespace

// Works in two passes: the first places glyphs on rows and finds the final size, the second copies
// pixels, since row offsets depend on the final atlas width.
void EmojiAtlas::Pack(const std::vector<Glyph>& glyphs, Pixels& atlas, std::string& index) {
    struct Spot {
        const Glyph* glyph;
        int x, y;
    };
    std::vector<Spot> spots;
    int x = 0, y = 0, rowHeight = 0, width = 0;
    for (const Glyph& g : glyphs) {
        // Starts a new row below the tallest glyph of the current one. With glyphs 1000, 1000 and
        // 136 wide, the third would end at 2136, past 2048, so it goes to x 0 of the next row. The
        // x > 0 test stops an overwide glyph from opening an empty row.
        if (x > 0 && x + g.pixels.width > kWidth) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        spots.push_back({&g, x, y});
        x += g.pixels.width;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, g.pixels.height);
    }
    atlas.width = std::max(width, 1);
    atlas.height = std::max(y + rowHeight, 1);
    // Zero fill leaves the gaps beside and below shorter glyphs fully transparent.
    atlas.rgba.assign(static_cast<size_t>(atlas.width) * atlas.height * 4, 0);
    std::ostringstream text;
    text << kHeader << '\n';
    for (const Spot& s : spots) {
        const Pixels& px = s.glyph->pixels;
        for (int row = 0; row < px.height; ++row)
            std::memcpy(&atlas.rgba[(static_cast<size_t>(s.y + row) * atlas.width + s.x) * 4],
                        &px.rgba[static_cast<size_t>(row) * px.width * 4], static_cast<size_t>(px.width) * 4);
        text << Upper(s.glyph->name) << ' ' << s.x << ' ' << s.y << ' ' << px.width << ' ' << px.height << '\n';
    }
    index = text.str();
}

// The old atlas is dropped first and the members are filled at the very end, so each failure
// leaves the object unloaded. An index with just a header succeeds, yet Loaded stays false.
bool EmojiAtlas::Load(const std::string& pngPath, const std::string& indexPath, std::string& error) {
    picture_ = {};
    places_.clear();
    std::string text;
    if (!Storage::ReadFile(indexPath, text)) {
        error = indexPath + ": cannot be read";
        return false;
    }
    Pixels picture;
    if (!PixelSource::LoadPng(pngPath, picture, error)) {
        error = pngPath + ": " + error;
        return false;
    }
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kHeader) {
        error = indexPath + ": not an emoji atlas index";
        return false;
    }
    std::map<std::string, Place, std::less<>> places;
    for (int number = 2; std::getline(lines, line); ++number) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::string name, rest;
        Place p{};
        // The attempt to read one more field rejects lines with trailing text. The bounds test
        // after it is what lets Cut copy without checks of its own.
        const bool read = static_cast<bool>(fields >> name >> p.x >> p.y >> p.w >> p.h) && !(fields >> rest);
        if (!read || p.x < 0 || p.y < 0 || p.w <= 0 || p.h <= 0 || p.x + p.w > picture.width ||
            p.y + p.h > picture.height) {
            error = indexPath + ": line " + std::to_string(number) + " is not a glyph inside the picture";
            return false;
        }
        // A repeated name replaces the earlier rectangle.
        places[Upper(name)] = p;
    }
    picture_ = std::move(picture);
    places_ = std::move(places);
    return true;
}

bool EmojiAtlas::Has(std::string_view name) const {
    return places_.find(Upper(name)) != places_.end();
}

bool EmojiAtlas::Cut(std::string_view name, Pixels& out) const {
    auto it = places_.find(Upper(name));
    if (it == places_.end()) return false;
    const Place& p = it->second;
    out.width = p.w;
    out.height = p.h;
    out.rgba.resize(static_cast<size_t>(p.w) * p.h * 4);
    for (int row = 0; row < p.h; ++row)
        std::memcpy(&out.rgba[static_cast<size_t>(row) * p.w * 4],
                    &picture_.rgba[(static_cast<size_t>(p.y + row) * picture_.width + p.x) * 4],
                    static_cast<size_t>(p.w) * 4);
    return true;
}

std::vector<uint32_t> EmojiAtlas::CodePoints(std::string_view name) {
    std::vector<uint32_t> out;
    while (!name.empty()) {
        const size_t dash = name.find('-');
        const std::string piece(name.substr(0, dash));
        char* end = nullptr;
        const unsigned long cp = std::strtoul(piece.c_str(), &end, 16);
        // The limit of six digits keeps strtoul far from overflow, and 0x10FFFF is the last
        // Unicode code point. One bad piece empties the whole result.
        if (piece.empty() || piece.size() > 6 || *end != '\0' || cp == 0 || cp > 0x10FFFF) return {};
        out.push_back(static_cast<uint32_t>(cp));
        name = dash == std::string_view::npos ? std::string_view{} : name.substr(dash + 1);
    }
    return out;
}

void EmojiAtlas::NamesIn(std::string_view text, std::set<std::string>& names) {
    constexpr std::string_view kPrefix = "emoji:";
    for (size_t at = text.find(kPrefix); at != std::string_view::npos; at = text.find(kPrefix, at + 1)) {
        size_t end = at + kPrefix.size();
        // Code points joined by '-': a dash counts only when a code point follows it.
        while (end < text.size() && IsHex(text[end])) {
            // In "emoji:1f436-x" the scan stops before the dash and gives "1F436"; in
            // "emoji:1f43b-200d" it steps over the dash and gives "1F43B-200D".
            ++end;
            if (end + 1 < text.size() && text[end] == '-' && IsHex(text[end + 1])) ++end;
        }
        if (end > at + kPrefix.size()) names.insert(Upper(text.substr(at + kPrefix.size(), end - at - kPrefix.size())));
    }
}

}  // namespace Engine
