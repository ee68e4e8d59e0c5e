// Renders every emoji picture the game names (emoji:... in its sources and assets) from the emoji
// font into one atlas, for the browser build, whose font renderer has no colour glyphs.
//
//     tavorin_emoji_atlas OUT ROOT...    writes OUT.png and OUT.txt; exit 1 when a glyph is missing
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/PixelSource.h"
#include "engine/render/EmojiAtlas.h"
#include "engine/storage/Storage.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: tavorin_emoji_atlas OUT ROOT...\n");
        return 2;
    }
    std::set<std::string> names;
    for (int i = 2; i < argc; ++i) {
        std::error_code error;
        for (auto it = std::filesystem::recursive_directory_iterator(argv[i], error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            std::string text;
            if (it->is_regular_file() && Engine::Storage::ReadFile(it->path().string(), text))
                Engine::EmojiAtlas::NamesIn(text, names);
        }
        if (error) {
            std::fprintf(stderr, "tavorin_emoji_atlas: %s: %s\n", argv[i], error.message().c_str());
            return 2;
        }
    }
    std::vector<Engine::EmojiAtlas::Glyph> glyphs;
    int missing = 0;
    for (const std::string& name : names) {
        Engine::EmojiAtlas::Glyph glyph{name, {}};
        std::string error = "not a code point";
        const std::vector<uint32_t> codepoints = Engine::EmojiAtlas::CodePoints(name);
        if (codepoints.empty() || !Engine::PixelSource::RenderEmoji(codepoints, glyph.pixels, error)) {
            std::fprintf(stderr, "tavorin_emoji_atlas: emoji:%s: %s\n", name.c_str(), error.c_str());
            ++missing;
            continue;
        }
        glyphs.push_back(std::move(glyph));
    }
    if (missing > 0) return 1;
    Engine::Pixels atlas;
    std::string index, error;
    Engine::EmojiAtlas::Pack(glyphs, atlas, index);
    const std::string out = argv[1];
    if (!Engine::PixelSource::SavePng(out + ".png", atlas, error) || !Engine::Storage::WriteFileAtomic(out + ".txt", index)) {
        std::fprintf(stderr, "tavorin_emoji_atlas: cannot write %s: %s\n", out.c_str(), error.c_str());
        return 1;
    }
    std::printf("tavorin_emoji_atlas: %zu glyphs, %d x %d\n", glyphs.size(), atlas.width, atlas.height);
    return 0;
}
