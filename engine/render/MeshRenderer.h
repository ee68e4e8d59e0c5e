#pragma once
// Flat-shaded simple shapes in the world (quad, disc, rounded box) in the local x-y plane, coloured
// by a material's named colours.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Material {
public:
    Material() = default;
    explicit Material(Color color) { SetColor("_Color", color); }

    void SetColor(const std::string& name, Color value);
    // White when the property is absent.
    Color GetColor(const std::string& name) const;
    bool HasProperty(const std::string& name) const;
    // Colour shapes are drawn with: _TintColor, else _Tint, else _Color, brightened by _Emission.
    Color DrawColor() const;

    // Shorthand for "_Color".
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color value) { SetColor("_Color", value); }

private:
    std::vector<std::pair<std::string, Color>> colors_;
};

enum class MeshKind { Quad, Disc, RoundedBox };

class MeshRenderer : public Renderer {
public:
    Material material;
    MeshKind mesh = MeshKind::Quad;
    Vector2 size{1, 1};         // world units
    float cornerRadius = 0.2f;  // rounded box, world units

    void Draw(DrawContext& context) override;
};

}  // namespace Engine
