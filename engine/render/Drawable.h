#pragma once
// Anything that emits geometry during a frame: world renderers, interface graphics, particles.
namespace Engine {

class DrawContext;

class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw(DrawContext& context) = 0;
};

}  // namespace Engine
