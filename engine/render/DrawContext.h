#pragma once
// What a Drawable draws with: the frame's draw list, the current view (a camera for the world,
// screen pixels for canvases) and the alpha of the canvas groups above the element.
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace Engine {

class Camera;
class Texture;

class DrawContext {
public:
    explicit DrawContext(DrawList& list) : list_(list) {}

    DrawList& list() { return list_; }
    Vector2 screenSize() const { return list_.screenSize(); }

    // World pass through a camera.
    void SetCamera(const Camera& camera);
    // Canvas pass: world space is screen pixels.
    void SetCanvasView();
    const Camera* camera() const { return camera_; }
    bool inCanvas() const { return camera_ == nullptr; }

    // Alpha of the canvas groups above the element being drawn.
    float alpha = 1;
    // Multiplies the colour of everything drawn: the scene's light for a lit world renderer,
    // white otherwise.
    Color light = Color::white();

    // A rectangle of an object's local x-y plane, textured with the uv rectangle (v from the bottom).
    void DrawRect(const Matrix4& localToWorld, Rect local, const Texture* texture, Rect uv, Color color);
    // Triangles over points of an object's local x-y plane.
    void DrawTriangles(const Matrix4& localToWorld, const Vector2* local, const Vector2* uv, int count,
                       const int* indices, int indexCount, const Texture* texture, Color color);

private:
    // Local point to screen pixels; false when behind the camera.
    bool Project(const Matrix4& full, Vector2 local, Vector2& screen) const;

    DrawList& list_;
    const Camera* camera_ = nullptr;
    Matrix4 toScreen_;
    std::vector<Vector2> scratch_;
};

}  // namespace Engine
