/*
 * Turns lines of coloured text runs into one RGBA texture with SDL_ttf, and answers width and
 * line-height questions with the same fonts. Render first measures the runs to size the surface
 * and align the lines, then draws each run on its own, merges it in through CopyOver, and finally
 * copies the pixels out for the Texture.
 */
#include <SDL.h>

#include <cstring>

#include "engine/platform/TextRasterizer.h"
#include "engine/platform/sdl/SdlFonts.h"

namespace Engine {
namespace {
SDL_Color ToSdl(Color c) {
    return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
}

// Runs sit side by side and may overhang a little: keep whichever pixel is more opaque, so the
// straight alpha of glyph edges stays as rendered (a blend onto the clear target would darken it).
void CopyOver(SDL_Surface* glyphs, SDL_Surface* target, int x0, int y0) {
    // Both surfaces are now RGBA32, whose bytes lie in memory as R, G, B, A on any platform, so
    // byte 3 of a pixel is its alpha.
    SDL_Surface* src = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
    if (!src) return;
    SDL_LockSurface(src);
    SDL_LockSurface(target);
    for (int y = 0; y < src->h; ++y) {
        int ty = y0 + y;
        if (ty < 0 || ty >= target->h) continue;
        const uint8_t* s = static_cast<const uint8_t*>(src->pixels) + y * src->pitch;
        uint8_t* d = static_cast<uint8_t*>(target->pixels) + ty * target->pitch;
        for (int x = 0; x < src->w; ++x) {
            int tx = x0 + x;
            if (tx < 0 || tx >= target->w) continue;
            // On equal alpha the pixel already there stays, so fully transparent source pixels
            // never change the target.
            if (s[x * 4 + 3] > d[tx * 4 + 3]) std::memcpy(&d[tx * 4], &s[x * 4], 4);
        }
    }
    SDL_UnlockSurface(target);
    SDL_UnlockSurface(src);
    SDL_FreeSurface(src);
}

int Width(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}
}  // namespace

float TextRasterizer::Measure(std::string_view utf8, int pixelSize, bool bold) {
    TTF_Font* font = SdlFonts::Text(pixelSize, bold);
    return font ? static_cast<float>(Width(font, std::string(utf8))) : 0.0f;
}

float TextRasterizer::LineHeight(int pixelSize, bool bold) {
    TTF_Font* font = SdlFonts::Text(pixelSize, bold);
    return font ? static_cast<float>(TTF_FontLineSkip(font)) : static_cast<float>(pixelSize);
}

TextureHandle TextRasterizer::Render(const std::vector<std::vector<TextRun>>& lines, int pixelSize, bool bold,
                                     int horizontalAlign, Vector2& size) {
    size = {};
    TTF_Font* font = SdlFonts::Text(pixelSize, bold);
    if (!font || lines.empty()) return nullptr;
    std::vector<int> widths;
    int maxWidth = 0;
    for (const auto& line : lines) {
        int w = 0;
        for (const TextRun& run : line) w += Width(font, run.text);
        widths.push_back(w);
        maxWidth = std::max(maxWidth, w);
    }
    const int lineSkip = TTF_FontLineSkip(font);
    // A font may be taller than its line skip: with height 20 and skip 18, one line gets 20 pixels
    // and three get 54.
    const int height = std::max(TTF_FontHeight(font), lineSkip * static_cast<int>(lines.size()));
    if (maxWidth <= 0) return nullptr;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, maxWidth, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!target) return nullptr;
    SDL_FillRect(target, nullptr, 0);
    for (size_t i = 0; i < lines.size(); ++i) {
        // The line's spare width goes to its left: none for 0, half for 1, all for any other
        // value. With maxWidth 100 and a line of 60, x starts at 0, 20 or 40.
        int x = horizontalAlign == 0 ? 0 : (maxWidth - widths[i]) / (horizontalAlign == 1 ? 2 : 1);
        for (const TextRun& run : lines[i]) {
            if (run.text.empty()) continue;
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.text.c_str(), ToSdl(run.color));
            if (!glyphs) continue;
            CopyOver(glyphs, target, x, static_cast<int>(i) * lineSkip);
            // Advances by the measured width, the one summed into widths, so that the runs fill
            // the space the alignment counted on.
            x += Width(font, run.text);
            SDL_FreeSurface(glyphs);
        }
    }
    std::vector<uint8_t> rgba(static_cast<size_t>(maxWidth) * height * 4);
    SDL_LockSurface(target);
    // Row by row, since the surface's pitch may exceed maxWidth * 4 while the texture data is
    // tightly packed.
    for (int y = 0; y < height; ++y)
        std::memcpy(&rgba[static_cast<size_t>(y) * maxWidth * 4],
                    static_cast<uint8_t*>(target->pixels) + y * target->pitch,
                    static_cast<size_t>(maxWidth) * 4);
    SDL_UnlockSurface(target);
    SDL_FreeSurface(target);
    size = {static_cast<float>(maxWidth), static_cast<float>(height)};
    return std::make_shared<Texture>(maxWidth, height, std::move(rgba));
}

void TextRasterizer::Shutdown() {
    SdlFonts::Close();
}

}  // namespace Engine
