/*
 * Draws stacked liquid layers as strips of triangles whose edges follow moving sine waves. Update
 * advances the shared phase, Boundary turns a level into a rippled height, and DrawBand fills the
 * space between two such heights. Draw stacks the layers from the bottom, adding foam to each and
 * a shine at the surface. It reads the level stored by UpdateLayers, so amounts changed without
 * that call leave the shine at the old height.
 */
#include "engine/ui/LayeredLiquid.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawContext.h"

namespace Engine {

namespace {
constexpr int kColumns = 24;
// Ripple height at turbulence 1, as a fraction of the rectangle.
constexpr float kRippleHeight = 0.035f;
// Height of a layer's foam line and of the surface's shine.
constexpr float kFoamHeight = 0.012f;
constexpr float kShineHeight = 0.018f;
}  // namespace

void LayeredLiquid::UpdateLayers() {
    float sum = 0;
    for (const Layer& layer : layers) sum += layer.amount;
    level_ = sum;
}

void LayeredLiquid::Update() {
    // Calm liquid keeps a slow sway so that the surface reads as liquid.
    phase_ += Time::deltaTime * (0.6f + 6 * speed);
    // 1000 pi is a whole number of turns for all three waves, also after the factors 1.6 and 0.7
    // (800 and 350 turns), so the surface does not jump.
    if (phase_ > 1000 * kPi) phase_ -= 1000 * kPi;
}

float LayeredLiquid::Boundary(float level, float u, float ripple) const {
    const float wave = turbulence1 * std::sin(u * 2 * kPi * 1.3f + phase_) +
                       turbulence2 * std::sin(u * 2 * kPi * 2.9f - phase_ * 1.6f) +
                       0.08f * std::sin(u * 2 * kPi * 0.9f + phase_ * 0.7f);
    // With floorHeight 0.1 and heightPerLevel 0.8, level 0.5 lies at 0.5 of the rectangle; a
    // ripple of 0 keeps it flat.
    return floorHeight + level * heightPerLevel + ripple * kRippleHeight * wave;
}

void LayeredLiquid::DrawBand(DrawContext& context, const Matrix4& m, Rect r, float low, float high,
                             float lowRipple, float highRipple, Color color) {
    if (color.a <= 0.003f) return;
    positions_.clear();
    uvs_.clear();
    indices_.clear();
    for (int i = 0; i <= kColumns; ++i) {
        const float u = static_cast<float>(i) / kColumns;
        const float v0 = Boundary(low, u, lowRipple);
        // The top edge never drops below the bottom one, so a thin band cannot turn inside out
        // where the waves cross.
        const float v1 = std::max(v0, Boundary(high, u, highRipple));
        positions_.push_back({r.x + u * r.width, r.y + v0 * r.height});
        positions_.push_back({r.x + u * r.width, r.y + v1 * r.height});
        // Texture coordinates span the whole rectangle, not the band, so the mask stays fixed
        // while the liquid moves.
        uvs_.push_back({u, v0});
        uvs_.push_back({u, v1});
        // The last column only closes the strip: 25 columns of points make 24 quads.
        if (i == kColumns) break;
        const int k = 2 * i;
        indices_.insert(indices_.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
    }
    const Texture* texture = mask ? mask->texture.get() : nullptr;
    context.DrawTriangles(m, positions_.data(), uvs_.data(), static_cast<int>(positions_.size()),
                          indices_.data(), static_cast<int>(indices_.size()), texture, color);
}

void LayeredLiquid::Draw(DrawContext& context) {
    RectTransform* rt = rectTransform();
    const float opacity = alpha * context.alpha * color.a;
    if (!rt || layers.empty() || level_ <= 0 || opacity <= 0) return;
    const Rect r = rt->rect();
    const Matrix4 m = rt->WorldMatrix();
    // Inner boundaries stay flat while the liquid is calm and boil with it.
    const float inner = std::min(1.0f, turbulence1 + turbulence2);
    float bottom = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        if (layer.amount <= 0) continue;
        const float top = bottom + layer.amount;
        const bool last = i + 1 == layers.size();
        // A layer's lower edge uses the same ripple as the top of the layer below, so no gap opens
        // between them. The vessel floor stays flat.
        const float lowRipple = bottom <= 0 ? 0 : inner, highRipple = last ? 1 : inner;
        Color c = layer.color;
        c.a = std::clamp(c.a * layer.density, 0.0f, 1.0f) * opacity;
        DrawBand(context, m, r, bottom, top, lowRipple, highRipple, c);
        // Converts a height fraction to level units: at heightPerLevel 0.5 the foam is 0.024 deep,
        // but never deeper than its layer.
        const float foam = std::min(layer.amount, kFoamHeight / std::max(heightPerLevel, 1e-3f));
        DrawBand(context, m, r, top - foam, top, highRipple, highRipple,
                 Color(1, 1, 1, 0.28f * layer.bubblesOpacity * opacity));
        bottom = top;
    }
    const float shine = std::min(level_, kShineHeight / std::max(heightPerLevel, 1e-3f));
    DrawBand(context, m, r, level_ - shine, level_, 1, 1, Color(1, 1, 1, 0.35f * opacity));
}

}  // namespace Engine
