#pragma once
// Text in DejaVu Sans / DejaVu Sans Bold, measured and rendered by the platform. Works without
// Platform::Init. Fonts open on first use.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace Engine {

struct TextRun {
    std::string text;  // UTF-8
    Color color;
};

class TextRasterizer {
public:
    // Advance width in pixels.
    static float Measure(std::string_view utf8, int pixelSize, bool bold);
    static float LineHeight(int pixelSize, bool bold);
    // Lines of coloured runs, each line aligned (0 left, 1 centre, 2 right) inside the widest, in
    // one texture of `size` pixels. Null for empty text or a missing font.
    static TextureHandle Render(const std::vector<std::vector<TextRun>>& lines, int pixelSize, bool bold,
                                int horizontalAlign, Vector2& size);
    // Closes the fonts (they reopen on the next use).
    static void Shutdown();
};

}  // namespace Engine
