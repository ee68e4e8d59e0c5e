#pragma once
// Liquid poured into a vessel in layers: each layer is a translucent band of its own colour
// stacked on the ones below, clipped to the vessel's inside (the opaque part of `mask`, drawn over
// the element's rectangle). The top surface ripples with the turbulence, and the whole liquid
// fades with `alpha`. Change the layers, then call UpdateLayers to recompute the level.
//
//     liquid->layers.push_back({.amount = 0, .density = 1, .color = yellow, .bubblesOpacity = 1});
//     liquid->layers.back().amount += 0.005f;
//     liquid->UpdateLayers();   // level() is now the sum of the amounts
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class LayeredLiquid : public Graphic {
public:
    struct Layer {
        float amount = 0;   // the layer's share of the fill, in level units
        float density = 0;  // scales the layer's opacity (1 = its colour's own alpha)
        Color color = Color::clear();
        float bubblesOpacity = 0;  // the foam line along the layer's top edge
    };

    std::vector<Layer> layers;
    float alpha = 1;  // global opacity
    // Surface agitation: two ripples of different wavelengths and the speed they run at.
    float turbulence1 = 0;
    float turbulence2 = 0;
    float speed = 0;

    // The vessel's inside; without one the liquid fills the rectangle.
    const Sprite* mask = nullptr;
    // Where the liquid stands, as fractions of the rectangle's height: the floor of the empty
    // vessel, and how much one unit of level adds.
    float floorHeight = 0;
    float heightPerLevel = 1;

    // The sum of the layers' amounts as of the last UpdateLayers.
    float level() const { return level_; }
    void UpdateLayers();

    void Update() override;
    void Draw(DrawContext& context) override;

private:
    // Height (fraction of the rectangle) of the boundary at `level`, rippled at column u.
    float Boundary(float level, float u, float ripple) const;
    void DrawBand(DrawContext& context, const Matrix4& m, Rect r, float low, float high, float lowRipple,
                  float highRipple, Color color);

    float level_ = 0;
    float phase_ = 0;
    std::vector<Vector2> positions_, uvs_;
    std::vector<int> indices_;
};

}  // namespace Engine
