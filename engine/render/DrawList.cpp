/*
 * Collects a frame's triangles into shared vertex and index arrays, with commands that each cover
 * a run of indices. Begin comes first, because clipping, culling and the vertical flip all use its
 * screen size. AddQuad goes through AddTriangles, which culls, finds a batch, and appends vertices
 * and rebased indices. A clip stays in force until the next SetClip or Begin.
 */
#include "engine/render/DrawList.h"

#include <cmath>

namespace Engine {
void DrawList::Begin(Vector2 screenSize) {
    screen_ = screenSize;
    clip_.reset();
    vertices_.clear();
    indices_.clear();
    commands_.clear();
    culled_ = 0;
}

void DrawList::Clear(Color color) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Clear;
    c.clearColor = color;
    commands_.push_back(c);
}

void DrawList::SetClip(std::optional<Rect> screenRect) {
    clip_ = screenRect;
    if (!clip_) return;
    clipX_ = static_cast<int>(std::floor(clip_->x));
    // The rectangle's top edge becomes its y: on a screen 600 high, a clip at y 100 with height
    // 200 starts at 300.
    clipY_ = static_cast<int>(std::floor(screen_.y - clip_->y - clip_->height));
    clipW_ = static_cast<int>(std::ceil(clip_->width));
    clipH_ = static_cast<int>(std::ceil(clip_->height));
}

bool DrawList::Visible(const Vector2* pos, int count) const {
    float x0 = pos[0].x, x1 = pos[0].x, y0 = pos[0].y, y1 = pos[0].y;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, pos[i].x);
        x1 = std::max(x1, pos[i].x);
        y0 = std::min(y0, pos[i].y);
        y1 = std::max(y1, pos[i].y);
    }
    Rect area = clip_ ? *clip_ : Rect{0, 0, screen_.x, screen_.y};
    // Strict comparisons, so a primitive that merely touches the area's edge is dropped.
    return x1 > area.x && x0 < area.x + area.width && y1 > area.y && y0 < area.y + area.height;
}

DrawCommand& DrawList::BatchFor(const Texture* texture) {
    if (!commands_.empty()) {
        DrawCommand& last = commands_.back();
        bool sameClip = last.clipped == clip_.has_value() &&
                        (!clip_ || (last.clipX == clipX_ && last.clipY == clipY_ && last.clipW == clipW_ &&
                                    last.clipH == clipH_));
        // Only the last command may be extended; joining an earlier one would draw this geometry
        // beneath what came between. A Clear also ends a batch.
        if (last.kind == DrawCommand::Kind::Geometry && last.texture == texture && sameClip) return last;
    }
    DrawCommand c;
    c.texture = texture;
    c.firstIndex = static_cast<int>(indices_.size());
    if (clip_) {
        c.clipped = true;
        c.clipX = clipX_;
        c.clipY = clipY_;
        c.clipW = clipW_;
        c.clipH = clipH_;
    }
    commands_.push_back(c);
    return commands_.back();
}

void DrawList::Push(const Vector2& p, const Vector2& uv, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    vertices_.push_back({p.x, screen_.y - p.y, r, g, b, a, uv.x, 1.0f - uv.y});
}

void DrawList::AddQuad(const Texture* texture, const Vector2 pos[4], const Vector2 uv[4], Color color) {
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, pos, uv, 4, kQuad, 6, color);
}

void DrawList::AddTriangles(const Texture* texture, const Vector2* pos, const Vector2* uv, int count,
                            const int* idx, int indexCount, Color color) {
    if (count <= 0 || indexCount <= 0) return;
    uint8_t a = Color::ToByte(color.a);
    // Tested after conversion to a byte, so alpha that becomes zero there is skipped too, without
    // counting as culled.
    if (a == 0) return;
    if (!Visible(pos, count)) {
        ++culled_;
        return;
    }
    uint8_t r = Color::ToByte(color.r), g = Color::ToByte(color.g), b = Color::ToByte(color.b);
    // Must precede the index pushes, since a new batch takes its firstIndex from the current index
    // count. The reference stays valid because no command is added below.
    DrawCommand& batch = BatchFor(texture);
    int base = static_cast<int>(vertices_.size());
    static const Vector2 kZero{};
    for (int i = 0; i < count; ++i) Push(pos[i], uv ? uv[i] : kZero, r, g, b, a);
    // The caller's indices start at zero for its own points: with 8 vertices already stored, index
    // 2 becomes 10.
    for (int i = 0; i < indexCount; ++i) indices_.push_back(base + idx[i]);
    batch.indexCount += indexCount;
}

}  // namespace Engine
