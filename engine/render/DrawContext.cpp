/*
 * Turns local rectangles and triangles into screen pixels and hands them to the draw list.
 * SetCamera or SetCanvasView picks the view first; the draw calls then project every point through
 * it and multiply the colour by the current light. The camera's matrices are combined once in
 * SetCamera, so later camera changes need another call.
 */
#include "engine/render/DrawContext.h"

#include "engine/render/Camera.h"

namespace Engine {

void DrawContext::SetCamera(const Camera& camera) {
    camera_ = &camera;
    Vector2 px = list_.screenSize();
    // Maps clip space from -1..1 to pixels: on a surface 800 wide, x = -1 lands at 0, 0 at 400 and
    // 1 at 800.
    Matrix4 viewport = Matrix4::Translate({px.x / 2, px.y / 2, 0}) * Matrix4::Scale({px.x / 2, px.y / 2, 1});
    toScreen_ = viewport * camera.projectionMatrix() * camera.worldToCameraMatrix();
}

void DrawContext::SetCanvasView() {
    camera_ = nullptr;
    toScreen_ = Matrix4{};
    light = Color::white();
}

bool DrawContext::Project(const Matrix4& m, Vector2 p, Vector2& out) const {
    float w = m.m[3][0] * p.x + m.m[3][1] * p.y + m.m[3][3];
    // Dividing by a w near zero or negative would blow up or mirror the point.
    if (w <= 1e-6f) return false;
    out = {(m.m[0][0] * p.x + m.m[0][1] * p.y + m.m[0][3]) / w,
           (m.m[1][0] * p.x + m.m[1][1] * p.y + m.m[1][3]) / w};
    return true;
}

void DrawContext::DrawRect(const Matrix4& localToWorld, Rect r, const Texture* texture, Rect uv,
                           Color color) {
    const Vector2 local[4] = {
        {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
    const Vector2 uvs[4] = {
        {uv.x, uv.y}, {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}};
    Matrix4 full = camera_ ? toScreen_ * localToWorld : localToWorld;
    Vector2 screen[4];
    // One corner that fails drops the whole rectangle; nothing is cut at the camera plane.
    for (int i = 0; i < 4; ++i)
        if (!Project(full, local[i], screen[i])) return;
    list_.AddQuad(texture, screen, uvs, color * light);
}

void DrawContext::DrawTriangles(const Matrix4& localToWorld, const Vector2* local, const Vector2* uv,
                                int count, const int* indices, int indexCount, const Texture* texture,
                                Color color) {
    Matrix4 full = camera_ ? toScreen_ * localToWorld : localToWorld;
    scratch_.resize(count);
    for (int i = 0; i < count; ++i)
        if (!Project(full, local[i], scratch_[i])) return;
    list_.AddTriangles(texture, scratch_.data(), uv, count, indices, indexCount, color * light);
}

}  // namespace Engine
