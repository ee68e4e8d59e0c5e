/*
 * Draws a sprite as one textured rectangle around the local origin, or nothing without a sprite.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"

namespace Engine {

Vector2 SpriteRenderer::size() const {
    if (size_) return *size_;
    if (!sprite || sprite->pixelsPerUnit <= 0) return {};
    // 128 pixels at 100 per unit give 1.28 units.
    return sprite->size / sprite->pixelsPerUnit;
}

void SpriteRenderer::Draw(DrawContext& ctx) {
    if (!sprite) return;
    Vector2 s = size();
    // A flipped axis starts at 1 with extent -1, so the picture is mirrored while the rectangle
    // stays put.
    Rect uv{flipX ? 1.0f : 0.0f, flipY ? 1.0f : 0.0f, flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    Color c = color;
    c.a *= ctx.alpha;
    ctx.DrawRect(transform()->WorldMatrix(), {-s.x / 2, -s.y / 2, s.x, s.y}, sprite->texture.get(), uv, c);
}

}  // namespace Engine
