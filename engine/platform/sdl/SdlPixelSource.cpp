/*
 * Loads and saves PNG files and renders emoji, with tightly packed RGBA bytes as the common form.
 * Both ways in, an image file and a rendered glyph, give an SDL surface that ToPixels turns into
 * that form; SavePng goes the other way by wrapping the bytes in a surface. Each call returns
 * false with a text in `error` when a step fails, and frees the surfaces it made.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "engine/platform/PixelSource.h"
#include "engine/platform/sdl/SdlFonts.h"

namespace Engine {
namespace {
// Any surface to tightly packed RGBA rows.
bool ToPixels(SDL_Surface* surface, Pixels& out) {
    // RGBA32 means the bytes R, G, B, A in memory order on any processor. The result is a new
    // surface; `surface` stays with the caller.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Copies row by row because a surface row may be padded: its pitch can exceed width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&out.rgba[static_cast<size_t>(y) * rgba->w * 4],
                    static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch, static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

// Adds one code point in one to four bytes: U+1F600 becomes F0 9F 98 80.
void AppendUtf8(std::string& s, uint32_t cp) {
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
}  // namespace

bool PixelSource::LoadPng(const std::string& path, Pixels& out, std::string& error) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        error = IMG_GetError();
        return false;
    }
    bool ok = ToPixels(surface, out);
    SDL_FreeSurface(surface);
    if (!ok) error = SDL_GetError();
    return ok;
}

bool PixelSource::SavePng(const std::string& path, const Pixels& pixels, std::string& error) {
    // The surface borrows the pixel memory, so `pixels` must hold width * height * 4 bytes, and
    // freeing the surface leaves them alone.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.rgba.data()), pixels.width,
                                           pixels.height, 32, pixels.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) error = IMG_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

bool PixelSource::RenderEmoji(const std::vector<uint32_t>& codepoints, Pixels& out, std::string& error) {
    TTF_Font* font = SdlFonts::Emoji();
    if (!font) {
        error = "no emoji font";
        return false;
    }
    // A lone code point the font lacks would come out as an empty box.
    if (codepoints.size() == 1 && !TTF_GlyphIsProvided32(font, codepoints[0])) {
        error = "no such glyph";
        return false;
    }
    std::string utf8;
    // The code points are joined into one string, so that a sequence is rendered as one text.
    for (uint32_t cp : codepoints) AppendUtf8(utf8, cp);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        error = TTF_GetError();
        return false;
    }
    bool ok = ToPixels(surface, out);
    SDL_FreeSurface(surface);
    if (!ok) error = SDL_GetError();
    return ok;
}

}  // namespace Engine
