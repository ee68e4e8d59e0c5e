#pragma once
// A picture to draw: a texture with its native size, 9-slice borders and pixels per world unit.
// Sprites are found by name (Sprites::Get) and live for the whole run.
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

// Slice borders in sprite pixels.
struct SpriteBorder {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
};

struct Sprite {
    std::string name;
    TextureHandle texture;
    Vector2 size;  // native size in pixels
    SpriteBorder border;
    float pixelsPerUnit = 100;

    float width() const { return size.x; }
    float height() const { return size.y; }
    // Alpha 0..1 at a point given in 0..1 of the sprite, v from the bottom.
    float AlphaAt(Vector2 uv) const;
};

class Sprites {
public:
    // By name: "white-square", "circle", "rounded-panel", "rounded-box", "flask", a generated
    // sprite made with Generate, "emoji:1F436" (code points joined by '-' for a sequence), else
    // the file Sprites/<name>.png of the assets folder. Null (and one warning per name) when there is none.
    static const Sprite* Get(const std::string& name);
    // Makes (or replaces) a sprite from a pixel function called with pixel centres, y from the
    // bottom; registered under `name` for Get.
    using PixelFunction = std::function<Color(int x, int y)>;
    static const Sprite* Generate(const std::string& name, int width, int height, const PixelFunction& pixel,
                                  SpriteBorder border = {});
    // Emoji pictures come from the atlas the assets ship (kEmojiAtlas + ".png" and ".txt", see
    // EmojiAtlas.h), else from the emoji font. A glyph the atlas lacks still asks the font.
    static constexpr const char* kEmojiAtlas = "Sprites/emoji-atlas";
    // Emoji from this atlas from now on (sprites made before stay); false, logged, when it cannot
    // be read, and the font serves.
    static bool UseEmojiAtlas(const std::string& pngPath, const std::string& indexPath);
    // Emoji from the font from now on, atlas or not.
    static void UseEmojiFont();
    // Drops every cached sprite (tests). Pointers handed out before become invalid.
    static void ClearCache();
    // Forgets the names that were not found (tests), so each is reported again; sprites already
    // made stay, and so do the pointers to them.
    static void ResetForTests();
};

}  // namespace Engine
