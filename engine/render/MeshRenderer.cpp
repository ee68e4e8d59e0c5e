/*
 * Stores a material's colours by name and draws a flat shape with the single colour they combine
 * to. Draw fades that colour by the context's alpha, then emits either a plain rectangle, a circle
 * sprite or a nine-slice of the box sprite.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"
#include "engine/render/SliceGeometry.h"
#include "engine/render/Sprite.h"

namespace Engine {

// A linear search keeps names unique: an existing entry is overwritten in place.
void Material::SetColor(const std::string& name, Color value) {
    for (auto& [key, color] : colors_)
        if (key == name) {
            color = value;
            return;
        }
    colors_.emplace_back(name, value);
}

Color Material::GetColor(const std::string& name) const {
    for (const auto& [key, color] : colors_)
        if (key == name) return color;
    return Color::white();
}

bool Material::HasProperty(const std::string& name) const {
    return std::any_of(colors_.begin(), colors_.end(), [&](const auto& p) { return p.first == name; });
}

Color Material::DrawColor() const {
    // Presence decides, not value: a _TintColor set to white still hides _Color.
    Color base = HasProperty("_TintColor") ? GetColor("_TintColor")
                 : HasProperty("_Tint")    ? GetColor("_Tint")
                                           : GetColor("_Color");
    if (!HasProperty("_Emission")) return base;
    Color e = GetColor("_Emission");
    // Emission adds per channel and stops at 1, so 0.7 + 0.5 gives 1; alpha comes from the base
    // alone.
    return {std::min(1.0f, base.r + e.r), std::min(1.0f, base.g + e.g), std::min(1.0f, base.b + e.b), base.a};
}

void MeshRenderer::Draw(DrawContext& ctx) {
    Color c = material.DrawColor();
    c.a *= ctx.alpha;
    Matrix4 m = transform()->WorldMatrix();
    Rect r{-size.x / 2, -size.y / 2, size.x, size.y};
    // The generated shapes carry smooth edges, which flat triangles would not.
    switch (mesh) {
        case MeshKind::Quad:
            ctx.DrawRect(m, r, nullptr, {0, 0, 1, 1}, c);
            break;
        case MeshKind::Disc:
            if (const Sprite* circle = Sprites::Get("circle"))
                ctx.DrawRect(m, r, circle->texture.get(), {0, 0, 1, 1}, c);
            break;
        case MeshKind::RoundedBox:
            if (const Sprite* box = Sprites::Get("rounded-box")) {
                // The shape's corner radius is 16 of its pixels.
                float radius = std::clamp(cornerRadius, 0.0f, std::min(size.x, size.y) / 2);
                // A radius of 0.2 makes a sprite pixel 0.0125 units, so the sprite's 20 pixel
                // border covers 0.25 units on each side.
                DrawSliced(ctx, m, r, *box, radius / 16.0f, c, true);
            }
            break;
    }
}

}  // namespace Engine
