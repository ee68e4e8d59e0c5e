#pragma once
// Interface text in DejaVu Sans (or Bold), wrapped inside the rectangle, aligned in it, with
// simple rich text: <color=#RRGGBB>...</color>, <color=#RRGGBBAA>, <color=red>. The text is
// rendered into a cached texture again only when its text, size, colour, boldness or the
// rectangle's size change. A label that fits its box shrinks its text step by step down to a floor
// before it breaks a line, and breaks lines only between words.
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
    bool fitToBox = false;
    // The smallest size a fitting label shrinks to, as a share of fontSize.
    float minFontScale = 0.7f;
    // Lines past this many are left out (0: all are drawn), so a wrapped filler ends at the box's
    // edge instead of running on.
    int maxLines = 0;

    // Size of the laid-out text in canvas units (for the current rectangle width when wrapping).
    Vector2 PreferredSize();
    // Lays the text out for the rectangle as it is now.
    void Layout();
    // Where the laid-out text is drawn, in the rectangle's local space (after Layout).
    Rect TextRect() const;
    // False when a fitting label could not fit its box even at its smallest size (after Layout).
    bool FitsBox() const { return fits_; }
    // The size the text is drawn at, canvas units (after Layout).
    float ShownFontSize() const;
    // Times any label rendered its texture in this run (tests check caching with it).
    static long RenderCount();
    // Empties the shared cache of rendered texts (tests); labels keep the textures they hold.
    static void ResetForTests();
    void Draw(DrawContext& context) override;

private:
    void Rebuild(int pixelSize, Vector2 boxPixels);
    struct Key {
        std::string text;
        int pixelSize = 0;
        int widthPixels = 0;
        int heightPixels = 0;
        Color color;
        bool bold = false, wrap = false, rich = false, fit = false;
        float minScale = 0;
        int maxLines = 0;
        TextAnchor alignment = TextAnchor::MiddleCenter;
        bool operator==(const Key&) const = default;
    };
    Key key_;
    bool built_ = false;
    TextureHandle texture_;
    Vector2 textPixels_;    // size of the text block in pixels
    int shownPixelSize_ = 0;
    float scale_ = 1;       // canvas scale at the last layout
    bool fits_ = true;
    bool tintable_ = true;  // rendered in white (no rich colours): colour applied when drawing
};

}  // namespace Engine
