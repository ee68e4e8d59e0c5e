#pragma once
// One frame's drawing as a list of clears and triangle batches, in painter's order. Geometry is
// given in screen pixels with the origin at the bottom left; the list stores it the way the
// platform's renderer takes it (origin at the top left, v from the top) and merges consecutive
// primitives that share a texture and clip into one batch. Primitives entirely off screen (or
// outside the clip) are dropped.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

class Texture;

// Same layout as the platform renderer's vertex.
struct DrawVertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

struct DrawCommand {
    enum class Kind { Clear, Geometry };
    Kind kind = Kind::Geometry;
    Color clearColor;
    const Texture* texture = nullptr;  // null: vertex colours only
    int firstIndex = 0;
    int indexCount = 0;
    bool clipped = false;
    int clipX = 0, clipY = 0, clipW = 0, clipH = 0;  // pixels, origin at the top left
};

class DrawList {
public:
    void Begin(Vector2 screenSize);
    Vector2 screenSize() const { return screen_; }

    void Clear(Color color);
    // Limits following primitives to a screen rectangle (origin at the bottom left); none = whole screen.
    void SetClip(std::optional<Rect> screenRect);
    const std::optional<Rect>& clip() const { return clip_; }

    // Corners bottom-left, top-left, top-right, bottom-right; uv 0..1 with v from the bottom.
    void AddQuad(const Texture* texture, const Vector2 pos[4], const Vector2 uv[4], Color color);
    // Triangles over `count` points, indices into them.
    void AddTriangles(const Texture* texture, const Vector2* pos, const Vector2* uv, int count,
                      const int* indices, int indexCount, Color color);

    const std::vector<DrawVertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    // Primitives dropped by culling since Begin.
    int culledCount() const { return culled_; }

private:
    bool Visible(const Vector2* pos, int count) const;
    DrawCommand& BatchFor(const Texture* texture);
    void Push(const Vector2& p, const Vector2& uv, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

    Vector2 screen_;
    std::optional<Rect> clip_;
    // clip_ in whole pixels, top-left origin, as the batches carry it.
    int clipX_ = 0, clipY_ = 0, clipW_ = 0, clipH_ = 0;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    std::vector<DrawCommand> commands_;
    int culled_ = 0;
};

}  // namespace Engine
