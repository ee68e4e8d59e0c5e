#pragma once
// A sprite in the world, centred on its transform in the local x-y plane.
#include <optional>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

class SpriteRenderer : public Renderer {
public:
    const Sprite* sprite = nullptr;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;

    // Draw size in world units; the sprite's native size / pixels per unit unless set.
    Vector2 size() const;
    void SetSize(Vector2 worldSize) { size_ = worldSize; }
    void ResetSize() { size_.reset(); }

    void Draw(DrawContext& context) override;

private:
    std::optional<Vector2> size_;
};

}  // namespace Engine
