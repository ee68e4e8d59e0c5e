#include "engine/platform/sdl/SdlFonts.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace Engine::SdlFonts {
namespace {
constexpr const char* kRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kEmoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

struct State {
    bool ttfReady = false;
    // By path constant and size; a null entry remembers a font that failed, so it is not read again.
    std::map<std::pair<const char*, int>, TTF_Font*> fonts;
    std::set<std::string> reported;  // fonts that failed, logged once
};
// Never destroyed: fonts still open at exit stay reachable instead of being cut loose.
State& S() {
    static auto* s = new State;
    return *s;
}

TTF_Font* Open(const char* path, int size) {
    State& s = S();
    if (!s.ttfReady) {
        if (TTF_Init() != 0) {
            if (s.reported.insert("ttf").second)
                Log::Error("Fonts: cannot start the font library: ", TTF_GetError());
            return nullptr;
        }
        s.ttfReady = true;
    }
    auto key = std::make_pair(path, size);
    if (auto it = s.fonts.find(key); it != s.fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(path, size);
    if (!font && s.reported.insert(path).second)
        Log::Error("Fonts: cannot open ", path, ": ", TTF_GetError());
    s.fonts[key] = font;
    return font;
}
}  // namespace

TTF_Font* Text(int pixelSize, bool bold) {
    return Open(bold ? kBold : kRegular, std::max(1, pixelSize));
}

TTF_Font* Emoji() {
    return Open(kEmoji, kEmojiSize);
}

void Close() {
    State& s = S();
    for (auto& [key, font] : s.fonts)
        if (font) TTF_CloseFont(font);
    s.fonts.clear();
    if (s.ttfReady) TTF_Quit();
    s.ttfReady = false;
}

}  // namespace Engine::SdlFonts
