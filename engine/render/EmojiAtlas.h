#pragma once
// The emoji pictures the game uses, rendered ahead of time into one picture and an index: for a
// platform whose font renderer has no colour glyphs (the browser build). The host tool
// tools/EmojiAtlas.cpp makes it from the emoji font; the sprite loader cuts pictures out of it.
//
// Index format, one line each: "tavorin-emoji-atlas 1", then "NAME X Y WIDTH HEIGHT" per glyph, NAME
// as in a sprite name after "emoji:" in upper case ("1F436", "1F43B-200D-2744-FE0F").
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/PixelSource.h"

namespace Engine {

class EmojiAtlas {
public:
    struct Glyph {
        std::string name;
        Pixels pixels;
    };
    // Packs the glyphs in rows, at most kWidth wide.
    static constexpr int kWidth = 2048;
    static void Pack(const std::vector<Glyph>& glyphs, Pixels& atlas, std::string& index);

    // False, with the reason, for a missing picture or a malformed index (nothing is kept then).
    bool Load(const std::string& pngPath, const std::string& indexPath, std::string& error);
    bool Loaded() const { return !places_.empty(); }
    bool Has(std::string_view name) const;
    // The glyph's pixels; false when the atlas has no such glyph.
    bool Cut(std::string_view name, Pixels& out) const;

    // The code points of a name ("1F43B-200D-2744-FE0F"); empty when a piece is not one.
    static std::vector<uint32_t> CodePoints(std::string_view name);
    // Every emoji sprite name ("emoji:1f436" gives "1F436") written in the text.
    static void NamesIn(std::string_view text, std::set<std::string>& names);

private:
    struct Place {
        int x, y, w, h;
    };
    Pixels picture_;
    std::map<std::string, Place, std::less<>> places_;
};

}  // namespace Engine
