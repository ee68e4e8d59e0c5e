/*
 * Cuts a rectangle and a sprite by the same borders into a 4 by 4 grid of positions and uvs.
 * Compute finds the four stops on each axis; DrawSliced turns them into triangles, and SlicedUv
 * looks a single point up in them, so a lookup agrees with what is drawn.
 */
#include "engine/render/SliceGeometry.h"

#include "engine/render/DrawContext.h"
#include "engine/render/Sprite.h"

namespace Engine {
namespace {
struct Slices {
    float x[4], y[4], u[4], v[4];
};

Slices Compute(Rect r, const Sprite& sprite, float unitsPerPixel) {
    const SpriteBorder& b = sprite.border;
    float left = b.left * unitsPerPixel, right = b.right * unitsPerPixel;
    float bottom = b.bottom * unitsPerPixel, top = b.top * unitsPerPixel;
    // Borders of 1 + 1 units on a width of 1 give k = 0.5, so each shrinks to 0.5 and the middle
    // vanishes. The second test avoids dividing by zero.
    if (left + right > r.width && left + right > 0) {
        float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    // The uv stops use the unscaled borders, so a shrunken corner still shows its whole part of
    // the sprite.
    float tw = sprite.size.x > 0 ? sprite.size.x : 1, th = sprite.size.y > 0 ? sprite.size.y : 1;
    return {{r.x, r.x + left, r.x + r.width - right, r.x + r.width},
            {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height},
            {0, b.left / tw, 1 - b.right / tw, 1},
            {0, b.bottom / th, 1 - b.top / th, 1}};
}

// Piecewise-linear lookup of t in the 4 stops of `from`, mapped onto `to`.
float Remap(float t, const float from[4], const float to[4]) {
    for (int i = 0; i < 3; ++i) {
        if (t <= from[i + 1] || i == 2) {
            float span = from[i + 1] - from[i];
            // A collapsed span returns its starting stop instead of dividing by almost zero.
            float k = span > 1e-6f ? (t - from[i]) / span : 0.0f;
            return to[i] + (to[i + 1] - to[i]) * Mathf::Clamp01(k);
        }
    }
    return to[3];
}
}  // namespace

void DrawSliced(DrawContext& context, const Matrix4& localToWorld, Rect r, const Sprite& sprite,
                float unitsPerPixel, Color color, bool fillCenter) {
    Slices s = Compute(r, sprite, unitsPerPixel);
    Vector2 pos[16], uv[16];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            pos[j * 4 + i] = {s.x[i], s.y[j]};
            uv[j * 4 + i] = {s.u[i], s.v[j]};
        }
    // Nine cells of two triangles need 54 indices; without the centre 48 are used.
    int indices[54];
    int n = 0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (!fillCenter && i == 1 && j == 1) continue;
            // Corners of the cell: a at the lower x and y, b above it, c diagonal, d beside it.
            int a = j * 4 + i, b = a + 4, c = a + 5, d = a + 1;
            for (int k : {a, b, c, a, c, d}) indices[n++] = k;
        }
    context.DrawTriangles(localToWorld, pos, uv, 16, indices, n, sprite.texture.get(), color);
}

Vector2 SlicedUv(Vector2 t, Rect r, const Sprite& sprite, float unitsPerPixel) {
    Slices s = Compute(r, sprite, unitsPerPixel);
    // On a 200 wide rectangle with a 20 pixel border of a 64 pixel sprite at scale 1, t.x 0.05 is
    // local 10, half of the border, so u is 0.156.
    return {Remap(r.x + t.x * r.width, s.x, s.u), Remap(r.y + t.y * r.height, s.y, s.v)};
}

}  // namespace Engine
