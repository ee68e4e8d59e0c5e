/*
 * Fits root canvases to the screen and converts points between screen, canvas and local space. The
 * screen size and one scale derived from it drive both: Refresh writes them into the root's rect,
 * and the rect queries refresh that root before they read world corners or matrices. Enabled
 * canvases sit in a shared list, from which DrawOrder picks and sorts those of one scene;
 * GraphicsInDrawOrder then walks them to gather the enabled graphics.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/RawInput.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {
std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

float ScreenScale() {
    Vector2 screen = RawInput::screenSize;
    // The smaller ratio wins, so the whole reference area fits: twice its width and 1.5 times its
    // height give 1.5. A screen without area falls back to 1, which keeps the divisions by the
    // scale valid.
    float s = std::min(screen.x / Canvas::kReferenceResolution.x, screen.y / Canvas::kReferenceResolution.y);
    return s > 0 ? s : 1.0f;
}

Canvas* CanvasAbove(const GameObject* object) {
    return object->parent() ? object->parent()->GetComponentInParent<Canvas>() : nullptr;
}
}  // namespace

void Canvas::Awake() {
    if (!rectTransform()) Log::Warning("Canvas on ", gameObject()->Path(), " needs an interface object");
    Refresh();
}
void Canvas::OnEnable() {
    Registry().push_back(this);
}
void Canvas::OnDisable() {
    std::erase(Registry(), this);
}
void Canvas::Update() {
    Refresh();
}

bool Canvas::isRootCanvas() const {
    return CanvasAbove(gameObject()) == nullptr;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    while (Canvas* above = CanvasAbove(root->gameObject())) root = above;
    return root;
}

int Canvas::EffectiveSortingOrder() const {
    const Canvas* c = this;
    // Climbs to the nearest canvas that overrides sorting, or else to the root: a nested canvas
    // with order 9 and no override under a root with order 5 sorts as 5.
    while (!c->overrideSorting)
        if (Canvas* above = CanvasAbove(c->gameObject()))
            c = above;
        else
            break;
    return c->sortingOrder;
}

float Canvas::scaleFactor() const {
    return ScreenScale();
}

Vector2 Canvas::size() const {
    return RawInput::screenSize / ScreenScale();
}

void Canvas::Refresh() {
    RectTransform* rt = rectTransform();
    if (!rt || !isRootCanvas()) return;
    Vector2 screen = RawInput::screenSize;
    float s = ScreenScale();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0.5f, 0.5f};
    rt->sizeDelta = screen / s;
    // Size times scale is the screen again, centred on its middle, so world units under a root
    // canvas equal screen pixels. The screen queries below depend on that. At 800 x 600 and s =
    // 0.5, the size is 1600 x 1200 and the centre (400, 300).
    rt->SetAnchoredPosition3D({screen.x / 2, screen.y / 2, 0});
    rt->SetLocalEulerAngles({});
    rt->SetLocalScale({s, s, 1});
}

Vector2 Canvas::ScreenToCanvas(Vector2 screen) const {
    return (screen - RawInput::screenSize / 2) / ScreenScale();
}

Vector2 Canvas::CanvasToScreen(Vector2 p) const {
    return p * ScreenScale() + RawInput::screenSize / 2;
}

Canvas* Canvas::Of(const GameObject* object) {
    return object ? object->GetComponentInParent<Canvas>() : nullptr;
}

namespace {
void RefreshFor(RectTransform* rect) {
    if (Canvas* c = Canvas::Of(rect->gameObject())) c->rootCanvas()->Refresh();
}
}  // namespace

Vector2 Canvas::ScreenPointOf(RectTransform* rect) {
    if (!rect) return {};
    RefreshFor(rect);
    Vector3 corners[4];
    rect->GetWorldCorners(corners);
    return ((corners[0] + corners[2]) / 2).xy();
}

Rect Canvas::ScreenRectOf(RectTransform* rect) {
    if (!rect) return {};
    RefreshFor(rect);
    Vector3 c[4];
    rect->GetWorldCorners(c);
    // A rotated rect can have its extremes at any corner, so all four are compared and the result
    // is the upright box around them.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 Canvas::ScreenToLocal(RectTransform* rect, Vector2 screen) {
    if (!rect) return {};
    RefreshFor(rect);
    return rect->WorldMatrix().Inverse().MultiplyPoint({screen.x, screen.y, 0}).xy();
}

std::vector<Canvas*> Canvas::DrawOrder(const Scene* scene) {
    std::vector<Canvas*> out;
    for (Canvas* c : Registry())
        if (c->scene() == scene && CanvasWalk::SortsItself(c)) out.push_back(c);
    // Stable, so canvases with equal order stay in the order they were enabled.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        return a->EffectiveSortingOrder() < b->EffectiveSortingOrder();
    });
    return out;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder(const Scene* scene) {
    std::vector<Graphic*> out;
    auto collect = [&](GameObject* object, float, const std::optional<Rect>&) {
        for (auto& c : object->components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled()) out.push_back(g);
    };
    for (Canvas* canvas : DrawOrder(scene)) {
        canvas->rootCanvas()->Refresh();
        CanvasWalk::WalkCanvas(canvas, false, collect);
    }
    return out;
}

}  // namespace Engine
