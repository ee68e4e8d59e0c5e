/*
 * Draws a picture as a single rectangle, a nine-slice or a radial fan, and tests hits against the
 * sprite's alpha. Draw settles the cases in order: a sliced sprite with borders leaves first, an
 * image that is not partly filled becomes one rectangle, and the rest is cut down by fillAmount.
 * Drawing and hit testing both begin with the active sprite, so an override affects both.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/SliceGeometry.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {
// Canvas units per sprite pixel: a sprite of 100 pixels per unit draws pixel for unit.
float UnitsPerPixel(const Sprite& s) {
    return s.pixelsPerUnit > 0 ? 100.0f / s.pixelsPerUnit : 1.0f;
}

// Shrinks one side and centres the result. A square sprite in a 200 by 100 rectangle gets width
// 100 and moves 50 to the right. Empty sizes return unchanged, which avoids dividing by zero.
Rect FitAspect(Rect r, const Sprite* sprite) {
    if (!sprite || sprite->size.x <= 0 || sprite->size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float aspect = sprite->size.x / sprite->size.y;
    if (r.width / r.height > aspect) {
        float w = r.height * aspect;
        return {r.x + (r.width - w) / 2, r.y, w, r.height};
    }
    float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

// Boundary of the square [-1, 1]^2 in the direction of `degrees`.
Vector2 SquarePoint(float degrees) {
    float a = degrees * kDeg2Rad;
    Vector2 d{std::cos(a), std::sin(a)};
    // Dividing by the larger component pushes the direction out to the square's edge: 45 degrees
    // gives (1, 1).
    float m = std::max(std::fabs(d.x), std::fabs(d.y));
    return d / m;
}

void DrawRadial(DrawContext& ctx, const Matrix4& m, Rect r, const Texture* tex, float amount, int origin,
                bool clockwise, Color color) {
    static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
    float start = kStart[std::clamp(origin, 0, 3)];
    float sweep = amount * 360.0f * (clockwise ? -1.0f : 1.0f);
    // The fan's rim: start, every square corner passed, end.
    Vector2 rim[8];
    int count = 0;
    rim[count++] = SquarePoint(start);
    float end = start + sweep;
    // The first corner passed after start; corners lie at 45 degrees plus multiples of 90. From
    // the top (90) it is 45 clockwise and 135 counterclockwise.
    float corner =
        clockwise ? std::floor((start - 45) / 90) * 90 + 45 : std::ceil((start - 45) / 90) * 90 + 45;
    // Half a clockwise turn from the top ends at -90 and passes the corners 45 and -45, so the rim
    // has four points and the fan three triangles.
    while (count < 6 && (clockwise ? corner > end : corner < end)) {
        rim[count++] = SquarePoint(corner);
        corner += clockwise ? -90.0f : 90.0f;
    }
    rim[count++] = SquarePoint(end);
    Vector2 pos[9], uv[9];
    int indices[24];
    int n = 0;
    auto place = [&](int i, Vector2 p) {
        // Position and texture coordinate use the same fraction, so the picture stays still while
        // the wedge grows.
        uv[i] = {(p.x + 1) / 2, (p.y + 1) / 2};
        pos[i] = {r.x + uv[i].x * r.width, r.y + uv[i].y * r.height};
    };
    place(0, {0, 0});
    for (int i = 0; i < count; ++i) place(i + 1, rim[i]);
    for (int i = 1; i < count; ++i) {
        indices[n++] = 0;
        indices[n++] = i;
        indices[n++] = i + 1;
    }
    ctx.DrawTriangles(m, pos, uv, count + 1, indices, n, tex, color);
}
}  // namespace

void Image::SetNativeSize() {
    const Sprite* s = activeSprite();
    if (s && rectTransform()) rectTransform()->SetSize(s->size * UnitsPerPixel(*s));
}

void Image::Draw(DrawContext& ctx) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    const Sprite* s = activeSprite();
    const Texture* tex = s ? s->texture.get() : nullptr;
    Color c = color;
    c.a *= ctx.alpha;
    Rect r = rt->rect();
    Matrix4 m = rt->WorldMatrix();
    if (type == Type::Sliced && s && !s->border.IsZero()) {
        DrawSliced(ctx, m, r, *s, UnitsPerPixel(*s), c, fillCenter);
        return;
    }
    if (preserveAspect && type != Type::Sliced) r = FitAspect(r, s);
    if (type != Type::Filled || fillAmount >= 1) {
        ctx.DrawRect(m, r, tex, {0, 0, 1, 1}, c);
        return;
    }
    float amount = Mathf::Clamp01(fillAmount);
    if (amount <= 0) return;
    if (fillMethod == FillMethod::Radial360) {
        DrawRadial(ctx, m, r, tex, amount, fillOrigin, fillClockwise, c);
        return;
    }
    bool fromEnd = fillOrigin == 1;  // right or top
    // The rectangle and its texture coordinates are cut by the same share, which reveals the
    // picture instead of squeezing it. With width 200 and amount 0.25 from the right, the part
    // starts 150 in and uv.x is 0.75.
    Rect part = r, uv{0, 0, 1, 1};
    if (fillMethod == FillMethod::Horizontal) {
        part.width *= amount;
        uv.width = amount;
        if (fromEnd) {
            part.x = r.x + r.width - part.width;
            uv.x = 1 - amount;
        }
    } else {
        part.height *= amount;
        uv.height = amount;
        if (fromEnd) {
            part.y = r.y + r.height - part.height;
            uv.y = 1 - amount;
        }
    }
    ctx.DrawRect(m, part, tex, uv, c);
}

bool Image::IsRaycastLocationValid(Vector2 screenPoint) const {
    const Sprite* s = activeSprite();
    RectTransform* rt = rectTransform();
    if (alphaHitTestMinimumThreshold <= 0 || !s || !rt) return true;
    Rect r = rt->rect();
    bool sliced = type == Type::Sliced && !s->border.IsZero();
    if (preserveAspect && !sliced) r = FitAspect(r, s);
    if (r.width <= 0 || r.height <= 0) return false;
    Vector2 local = Canvas::ScreenToLocal(rt, screenPoint);
    Vector2 t{(local.x - r.x) / r.width, (local.y - r.y) / r.height};
    if (t.x < 0 || t.y < 0 || t.x > 1 || t.y > 1) return false;
    // A nine-slice stretches its parts unevenly, so the point must go through the slice mapping to
    // find the sprite pixel shown there.
    Vector2 uv = sliced ? SlicedUv(t, r, *s, UnitsPerPixel(*s)) : t;
    return s->AlphaAt(uv) >= alphaHitTestMinimumThreshold;
}

}  // namespace Engine
