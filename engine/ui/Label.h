#pragma once
// Interface text in DejaVu Sans (or Bold), wrapped inside the rectangle, aligned in it, with
// simple rich text: <color=#RRGGBB>...</color>, <color=#RRGGBBAA>, <color=red>. The text is
// rendered into a cached texture again only when its text, size, colour, boldness or the
// rectangle's width change.
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Label : public Graphic {
public:
    std::string text;
    int fontSize = 32;  // canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    bool wordWrap = true;
    bool richText = true;

    // Size of the laid-out text in canvas units (for the current rectangle width when wrapping).
    Vector2 PreferredSize();
    // Times any label rendered its texture in this run (tests check caching with it).
    static long RenderCount();
    // Empties the shared cache of rendered texts (tests); labels keep the textures they hold.
    static void ResetForTests();
    void Draw(DrawContext& context) override;

private:
    void Rebuild(int pixelSize, float widthPixels);
    struct Key {
        std::string text;
        int pixelSize = 0;
        int widthPixels = 0;
        Color color;
        bool bold = false, wrap = false, rich = false;
        TextAnchor alignment = TextAnchor::MiddleCenter;
        bool operator==(const Key&) const = default;
    };
    Key key_;
    bool built_ = false;
    TextureHandle texture_;
    Vector2 textPixels_;    // size of the text block in pixels
    bool tintable_ = true;  // rendered in white (no rich colours): colour applied when drawing
};

}  // namespace Engine
