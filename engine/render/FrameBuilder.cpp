/*
 * Fills a draw list with one frame: world renderers once per camera, then canvases on top. Build
 * starts the list and makes sure it begins with a clear, then DrawWorld and DrawCanvases share one
 * DrawContext, whose view, alpha, light and clip they set before calling Draw. The order matters,
 * because later draws cover earlier ones and each stage relies on the context state it was left.
 */
#include "engine/render/FrameBuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasWalk.h"

namespace Engine {
namespace {
struct Queued {
    Renderer* renderer;
    float distance;
};

void DrawWorld(const Scene& scene, DrawContext& ctx, const std::vector<Camera*>& cameras) {
    // The filter keeps the enabling order. The renderers removed here are still drawn, by the
    // component loop in DrawCanvases.
    std::vector<Renderer*> renderers = Renderer::Enabled(&scene);
    // Renderers on interface objects draw with their canvas.
    std::erase_if(renderers, [](Renderer* r) { return r->gameObject()->rectTransform() != nullptr; });
    const Color tint = Light::SceneTint(&scene);
    std::vector<Queued> queue;
    queue.reserve(renderers.size());
    for (Camera* camera : cameras) {
        if (camera->clearFlags == Camera::ClearFlags::SolidColor) ctx.list().Clear(camera->backgroundColor);
        ctx.SetCamera(*camera);
        Matrix4 view = camera->worldToCameraMatrix();
        queue.clear();
        for (Renderer* r : renderers) {
            // The mask holds one bit per layer; & 31 keeps the shift in range, so layer 32 shares
            // the bit of layer 0.
            if (!(camera->cullingMask & (1u << (r->gameObject()->layer & 31)))) continue;
            // This is depth along the view axis, not straight-line distance to the camera.
            queue.push_back({r, view.MultiplyPoint(r->transform()->position()).z});
        }
        // With order 0 at depths 5 and 10 and order 1 at depth 20, the sequence is 10, 5, 20. The
        // stable sort leaves full ties in enabling order, so they do not swap between frames.
        std::stable_sort(queue.begin(), queue.end(), [](const Queued& a, const Queued& b) {
            if (a.renderer->sortingOrder != b.renderer->sortingOrder)
                return a.renderer->sortingOrder < b.renderer->sortingOrder;
            return a.distance > b.distance;
        });
        ctx.alpha = 1;
        for (const Queued& q : queue) {
            ctx.light = q.renderer->lit ? tint : Color::white();
            q.renderer->Draw(ctx);
        }
    }
    // Canvases use the same context next and must not inherit the last renderer's tint.
    ctx.light = Color::white();
}

void DrawCanvases(const Scene& scene, DrawContext& ctx) {
    ctx.SetCanvasView();
    auto visit = [&](GameObject* object, float alpha, const std::optional<Rect>& clip) {
        ctx.list().SetClip(clip);
        ctx.alpha = alpha;
        for (auto& c : object->components()) {
            if (!c->enabled()) continue;
            if (auto* d = dynamic_cast<Drawable*>(c.get())) d->Draw(ctx);
        }
    };
    for (Canvas* canvas : Canvas::DrawOrder(&scene)) {
        canvas->rootCanvas()->Refresh();
        CanvasWalk::WalkCanvas(canvas, true, visit);
    }
    // Removes the clip left by the last visited object.
    ctx.list().SetClip(std::nullopt);
}
}  // namespace

void FrameBuilder::Build(const Scene& scene, Vector2 screenSize, DrawList& list) {
    list.Begin(screenSize);
    DrawContext ctx(list);
    std::vector<Camera*> cameras = Camera::AllCameras(&scene);
    // Covers a scene with no camera, or a first camera that does not clear to a colour.
    if (cameras.empty() || cameras.front()->clearFlags != Camera::ClearFlags::SolidColor)
        list.Clear(Color::black());
    DrawWorld(scene, ctx, cameras);
    DrawCanvases(scene, ctx);
}

}  // namespace Engine
