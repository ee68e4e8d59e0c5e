#include "engine/input/GraphicRaycast.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace Engine {
namespace {

float Cross(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Below a root canvas world units are screen pixels, so the world corners are the screen quad
// (rotated or mirrored ones included).
bool QuadContains(const Matrix4& world, const Rect& r, Vector2 p, float& z) {
    const Vector3 c[4] = {world.MultiplyPoint({r.x, r.y, 0}), world.MultiplyPoint({r.x, r.y + r.height, 0}),
                          world.MultiplyPoint({r.x + r.width, r.y + r.height, 0}),
                          world.MultiplyPoint({r.x + r.width, r.y, 0})};
    z = c[0].z;
    bool anyNeg = false, anyPos = false;
    for (int i = 0; i < 4; ++i) {
        const float k = Cross(c[i].xy(), c[(i + 1) % 4].xy(), p);
        anyNeg = anyNeg || k < 0;
        anyPos = anyPos || k > 0;
    }
    return !(anyNeg && anyPos);
}

struct Walk {
    Vector2 point;
    int sortingOrder;
    std::vector<RaycastResult>& out;
    bool firstOnly;
    bool done = false;

    // Reverse draw order: children from the last one, then the object itself (drawn below them).
    // World matrices are built on the way down, so no object walks its parents again.
    void Visit(GameObject* object, const Matrix4& parentWorld, bool blocked, bool isRoot) {
        if (!object->activeSelf() || object->IsDestroying()) return;
        const Transform* transform = object->transform();
        Graphic* graphics[4];  // an object carries one graphic, rarely two
        int graphicCount = 0;
        for (const auto& c : object->components()) {
            if (c.get() == transform || !c->enabled()) continue;
            // Graphics are by far the most common: test them first.
            if (auto* g = dynamic_cast<Graphic*>(c.get())) {
                if (g->raycastTarget && graphicCount < 4) graphics[graphicCount++] = g;
            } else if (auto* group = dynamic_cast<CanvasGroup*>(c.get())) {
                blocked =
                    group->ignoreParentGroups ? !group->blocksRaycasts : blocked || !group->blocksRaycasts;
            } else if (auto* mask = dynamic_cast<RectMask*>(c.get())) {
                if (!mask->ScreenRect().Contains(point)) return;  // clipped away: nothing below is hit here
            } else if (auto* canvas = dynamic_cast<Canvas*>(c.get());
                       canvas && !isRoot && CanvasWalk::SortsItself(canvas)) {
                return;  // a nested canvas with its own sorting is visited in its own turn
            }
        }
        const Matrix4 world = parentWorld * transform->LocalMatrix();
        const auto& kids = object->children();
        for (size_t i = kids.size(); i-- > 0 && !done;) Visit(kids[i], world, blocked, false);
        if (done || blocked || graphicCount == 0) return;
        const RectTransform* rt = object->rectTransform();
        if (!rt) return;
        float z = 0;
        if (!QuadContains(world, rt->rect(), point, z)) return;
        for (int i = graphicCount; i-- > 0;) {
            Graphic* g = graphics[i];
            if (!g->IsRaycastLocationValid(point)) continue;
            RaycastResult r;
            r.gameObject = object;
            r.graphic = g;
            r.screenPosition = point;
            r.sortingOrder = sortingOrder;
            r.worldPosition = {point.x, point.y, z};
            r.worldNormal = {0, 0, -1};
            out.push_back(r);
            if (firstOnly) {
                done = true;
                return;
            }
        }
    }
};

}  // namespace

void GraphicRaycast::Raycast(const Scene* scene, Vector2 screenPoint, std::vector<RaycastResult>& out,
                             bool firstOnly) {
    const std::vector<Canvas*> canvases = Canvas::DrawOrder(scene);
    for (size_t i = canvases.size(); i-- > 0;) {
        Canvas* canvas = canvases[i];
        GameObject* root = canvas->gameObject();
        if (!root->activeInHierarchy()) continue;
        canvas->Refresh();
        // A nested canvas is still clipped by the masks and gated by the groups above it.
        float alpha;
        std::optional<Rect> clip;
        CanvasWalk::Inherited(root, alpha, clip);
        if (clip && !clip->Contains(screenPoint)) continue;
        GameObject* parent = root->parent();
        Walk walk{screenPoint, canvas->EffectiveSortingOrder(), out, firstOnly};
        walk.Visit(root, root->transform()->ParentMatrix(), parent && !CanvasGroup::BlocksRaycasts(parent),
                   true);
        if (walk.done) return;
    }
}

}  // namespace Engine
