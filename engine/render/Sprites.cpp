/*
 * Finds sprites by name and caches them, making them on first request from a distance function, an
 * emoji source or a PNG file. Get checks the cache, then picks the maker by the form of the name,
 * and stores the result even when it is null. Emoji come from the atlas if one is loaded,
 * otherwise from the font renderer. The cache and the atlas state are separate function statics,
 * so changing the emoji source does not touch sprites already made.
 */
#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "engine/platform/PixelSource.h"
#include "engine/render/EmojiAtlas.h"
#include "engine/render/Sprite.h"
#include "engine/storage/Storage.h"

namespace Engine {
namespace {

// Null entries remember names that failed, so each is reported once.
std::unordered_map<std::string, std::unique_ptr<Sprite>>& Cache() {
    static std::unordered_map<std::string, std::unique_ptr<Sprite>> cache;
    return cache;
}

// Anti-aliased coverage of a shape from the signed distance (pixels, negative inside).
float Coverage(float distance) {
    // Spreads the edge over one pixel: distance -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0.
    return Mathf::Clamp01(0.5f - distance);
}

float RoundedRectDistance(float x, float y, float w, float h, float radius) {
    // Folds the point into one quadrant and measures it against the rectangle shrunk by the
    // radius. For 64 x 64 with radius 16, the centre gives -16 - 16 = -32, and the middle of a
    // side gives 16 - 16 = 0.
    float qx = std::fabs(x - w / 2) - (w / 2 - radius);
    float qy = std::fabs(y - h / 2) - (h / 2 - radius);
    float outside = Vector2{std::max(qx, 0.0f), std::max(qy, 0.0f)}.Length();
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

// A bottle: round body under a straight neck with a lip.
float FlaskDistance(float x, float y) {
    float body = Vector2{x - 80, y - 78}.Length() - 70;
    float neck = RoundedRectDistance(x - 56, y - 120, 48, 86, 4);
    float lip = RoundedRectDistance(x - 48, y - 196, 64, 18, 7);
    // The smallest distance joins the three shapes. The neck starts at y 120, inside the body
    // whose top is at 148, so no gap shows.
    return std::min({body, neck, lip});
}

std::unique_ptr<Sprite> MakeSprite(const std::string& name, int w, int h, const Sprites::PixelFunction& pixel,
                                   SpriteBorder border) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            Color c = pixel(x, y);
            // The pixel function counts y from the bottom while the texture stores the top row
            // first, so y 0 goes to row h - 1.
            uint8_t* p = &rgba[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
            p[0] = Color::ToByte(c.r);
            p[1] = Color::ToByte(c.g);
            p[2] = Color::ToByte(c.b);
            p[3] = Color::ToByte(c.a);
        }
    }
    auto sprite = std::make_unique<Sprite>();
    sprite->name = name;
    sprite->texture = std::make_shared<Texture>(w, h, std::move(rgba));
    sprite->size = {static_cast<float>(w), static_cast<float>(h)};
    sprite->border = border;
    return sprite;
}

// Takes over the pixel buffer. The border stays zero, so emoji and file sprites have no slice
// borders.
std::unique_ptr<Sprite> FromPixels(const std::string& name, Pixels&& px) {
    auto sprite = std::make_unique<Sprite>();
    sprite->name = name;
    sprite->size = {static_cast<float>(px.width), static_cast<float>(px.height)};
    sprite->texture = std::make_shared<Texture>(px.width, px.height, std::move(px.rgba));
    return sprite;
}

Color White(float alpha) {
    return {1, 1, 1, alpha};
}

std::unique_ptr<Sprite> BuiltIn(const std::string& name) {
    if (name == "white-square") return MakeSprite(name, 8, 8, [](int, int) { return Color::white(); }, {});
    // Half is added to sample pixel centres. Radius 63 in a half width of 64 leaves a pixel for
    // the soft edge.
    if (name == "circle")
        return MakeSprite(name, 128, 128,
                          [](int x, int y) {
                              return White(Coverage(Vector2{x + 0.5f - 64, y + 0.5f - 64}.Length() - 63));
                          },
                          {});
    // The 28 pixel curve fits inside the 32 pixel border, so slicing stretches straight edges and
    // not the corners.
    if (name == "rounded-panel")
        return MakeSprite(
            name, 96, 96,
            [](int x, int y) { return White(Coverage(RoundedRectDistance(x + 0.5f, y + 0.5f, 96, 96, 28))); },
            {32, 32, 32, 32});
    // MeshRenderer divides its corner radius by this same 16; change both together.
    if (name == "rounded-box")
        return MakeSprite(
            name, 64, 64,
            [](int x, int y) { return White(Coverage(RoundedRectDistance(x + 0.5f, y + 0.5f, 64, 64, 16))); },
            {20, 20, 20, 20});
    // Taking the absolute distance less 4 keeps a band of 4 pixels on either side of the shape's
    // edge.
    if (name == "flask")  // outline, 8 px stroke
        return MakeSprite(
            name, 160, 220,
            [](int x, int y) { return White(Coverage(std::fabs(FlaskDistance(x + 0.5f, y + 0.5f)) - 4)); },
            {});
    // Adding 4 shrinks the shape to where the stroke of "flask" ends, so the two sprites meet when
    // laid over each other.
    if (name == "flask-fill")  // the inside of the outline, for the liquid
        return MakeSprite(name, 160, 220,
                          [](int x, int y) { return White(Coverage(FlaskDistance(x + 0.5f, y + 0.5f) + 4)); },
                          {});
    return nullptr;
}

struct AtlasState {
    bool lookedFor = false;
    EmojiAtlas atlas;
};
AtlasState& Atlas() {
    static AtlasState a;
    return a;
}

// The atlas of the assets folder, when it ships one (the browser build's does).
const EmojiAtlas* LoadedAtlas() {
    AtlasState& a = Atlas();
    if (!a.lookedFor) {
        // Set before the attempt, so a missing or broken atlas is not tried again for each emoji.
        a.lookedFor = true;
        const std::string png = Assets::PathOf(std::string(Sprites::kEmojiAtlas) + ".png");
        if (Storage::Exists(png)) Sprites::UseEmojiAtlas(png, Assets::PathOf(std::string(Sprites::kEmojiAtlas) + ".txt"));
    }
    return a.atlas.Loaded() ? &a.atlas : nullptr;
}

std::unique_ptr<Sprite> Emoji(const std::string& name) {
    // Skips the six characters of "emoji:", which Get has already matched.
    const std::vector<uint32_t> codepoints = EmojiAtlas::CodePoints(std::string_view(name).substr(6));
    if (codepoints.empty()) {
        Log::Warning("Sprites: bad emoji name \"", name, "\"");
        return nullptr;
    }
    Pixels px;
    if (const EmojiAtlas* atlas = LoadedAtlas()) {
        if (atlas->Cut(std::string_view(name).substr(6), px)) return FromPixels(name, std::move(px));
        Log::Warning("Sprites: \"", name, "\" is not in the emoji atlas; asking the font");
    }
    std::string error;
    if (!PixelSource::RenderEmoji(codepoints, px, error)) {
        Log::Warning("Sprites: no emoji for \"", name, "\": ", error);
        return nullptr;
    }
    return FromPixels(name, std::move(px));
}

std::unique_ptr<Sprite> FromFile(const std::string& name) {
    std::string path = Assets::PathOf("Sprites/" + name + ".png");
    Pixels px;
    std::string error;
    if (!PixelSource::LoadPng(path, px, error)) {
        Log::Warning("Sprites: no sprite named \"", name, "\" (", path, ": ", error, ")");
        return nullptr;
    }
    return FromPixels(name, std::move(px));
}

}  // namespace

float Sprite::AlphaAt(Vector2 uv) const {
    if (!texture) return 0;
    // Picks the nearest pixel: on a width of 128, 0.5 gives 63.5 + 0.5 = 64. Clamping keeps the
    // index between 0 and 127.
    int x = static_cast<int>(Mathf::Clamp01(uv.x) * (texture->width() - 1) + 0.5f);
    // Row 0 is the top of the picture, hence the reversed v.
    int y = static_cast<int>((1 - Mathf::Clamp01(uv.y)) * (texture->height() - 1) + 0.5f);
    return texture->AlphaAt(x, y);
}

const Sprite* Sprites::Get(const std::string& name) {
    auto& cache = Cache();
    // A cached null is returned silently, which is what limits a missing name to one warning.
    // Names are compared exactly here, so "emoji:1f436" and "emoji:1F436" get separate entries.
    if (auto it = cache.find(name); it != cache.end()) return it->second.get();
    std::unique_ptr<Sprite> sprite;
    if (name.empty()) {
        Log::Warning("Sprites: empty sprite name");
    } else if (name.rfind("emoji:", 0) == 0) {
        sprite = Emoji(name);
    } else {
        // Built-in names win over files of the same name, and a name already in the cache, such as
        // a generated one, wins over both.
        sprite = BuiltIn(name);
        if (!sprite) sprite = FromFile(name);
    }
    return (cache[name] = std::move(sprite)).get();
}

const Sprite* Sprites::Generate(const std::string& name, int width, int height, const PixelFunction& pixel,
                                SpriteBorder border) {
    if (width <= 0 || height <= 0) {
        Log::Warning("Sprites: cannot generate \"", name, "\" of ", width, " x ", height);
        return nullptr;
    }
    std::unique_ptr<Sprite> made = MakeSprite(name, width, height, pixel, border);
    // The slot may be new, hold a null from an earlier failed Get, or hold a sprite. Replacing a
    // sprite gives it a new texture instead of changing the pixels of the old one.
    auto& slot = Cache()[name];
    if (slot) {
        *slot = std::move(*made);  // pointers handed out before stay valid
    } else {
        slot = std::move(made);
    }
    return slot.get();
}

bool Sprites::UseEmojiAtlas(const std::string& pngPath, const std::string& indexPath) {
    AtlasState& a = Atlas();
    // Also stops LoadedAtlas from later replacing this choice with the assets' atlas.
    a.lookedFor = true;
    std::string error;
    // Load drops the previous atlas first, so after a failure that one is gone too.
    if (a.atlas.Load(pngPath, indexPath, error)) return true;
    Log::Error("Sprites: the emoji atlas cannot be used (", error, "); emoji come from the font");
    return false;
}

void Sprites::UseEmojiFont() {
    Atlas() = AtlasState{};
    // Without this flag the next emoji would load the assets' atlas again.
    Atlas().lookedFor = true;
}

void Sprites::ClearCache() {
    Cache().clear();
}

void Sprites::ResetForTests() {
    // Just the null entries go; resetting the atlas state as well makes the next uncached emoji
    // look for the assets' atlas anew.
    std::erase_if(Cache(), [](const auto& entry) { return !entry.second; });
    Atlas() = AtlasState{};
}

namespace {
const TestReset testReset{"Engine::Sprites", &Sprites::ResetForTests};
}  // namespace

}  // namespace Engine
