#include "src/studio/highlight/HighlightUI.h"

#include <algorithm>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/RawInput.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/studio/highlight/PointerDownHandler.h"

namespace OmbrelStudio::UI::Highlight {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// The world corners of what frames a 3D object: its collider or renderer, else a unit box at
// its position.
std::vector<Vector3> BoundsCorners(Engine::Transform& transform, BoundsMode mode) {
    GameObject* object = transform.gameObject();
    const Engine::Matrix4 world = transform.WorldMatrix();
    auto box = [&](Vector3 center, Vector3 size, bool local) {
        std::vector<Vector3> corners;
        for (int i = 0; i < 8; ++i) {
            const Vector3 p{center.x + size.x * ((i & 1) ? 0.5f : -0.5f), center.y + size.y * ((i & 2) ? 0.5f : -0.5f),
                            center.z + size.z * ((i & 4) ? 0.5f : -0.5f)};
            corners.push_back(local ? world.MultiplyPoint(p) : p);
        }
        return corners;
    };
    if (mode == BoundsMode::Collider) {
        if (auto* b = object->GetComponent<Engine::BoxCollider>()) return box(b->center, b->size, true);
        if (auto* s = object->GetComponent<Engine::SphereCollider>()) {
            const float d = 2 * s->WorldRadius();
            return box(s->WorldCenter(), {d, d, d}, false);
        }
    } else {
        if (auto* r = object->GetComponent<Engine::SpriteRenderer>()) return box({}, {r->size().x, r->size().y, 0}, true);
        if (auto* m = object->GetComponent<Engine::MeshRenderer>()) return box({}, {m->size.x, m->size.y, 0}, true);
    }
    return box(transform.position(), {1, 1, 1}, false);
}

Engine::Rect Enclosing(const std::vector<Vector2>& points) {
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (Vector2 p : points) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void Anchor(Engine::RectTransform* rect, Vector2 min, Vector2 max, Vector2 pivot) {
    rect->anchorMin = min;
    rect->anchorMax = max;
    rect->pivot = pivot;
    rect->SetAnchoredPosition({0, 0});
}

}  // namespace

const Options& HighlightUI::defaultOptions() {
    static const Options options;
    return options;
}

HighlightUI* HighlightUI::Instance() {
    Engine::Scene* scene = Engine::Scene::Active();
    GameObject* object = scene ? scene->Find(kObjectName) : nullptr;
    return object ? object->GetComponent<HighlightUI>() : nullptr;
}

HighlightUI* HighlightUI::GetInstance() {
    Engine::Scene* scene = Engine::Scene::Active();
    if (!scene) return nullptr;
    GameObject* object = scene->Find(kObjectName);
    if (!object) object = scene->CreateUIObject(kObjectName);
    if (!object->GetComponent<Engine::Canvas>()) {
        // Hidden until the first show, so that IsShowing tells the truth from the start.
        object->AddComponent<Engine::Canvas>()->SetEnabled(false);
        auto* group = object->AddComponent<Engine::CanvasGroup>();
        group->interactable = true;
        group->alpha = 1;
    }
    auto* highlight = object->GetComponent<HighlightUI>();
    if (!highlight) highlight = object->AddComponent<HighlightUI>();
    highlight->canvas = object->GetComponent<Engine::Canvas>();
    return highlight;
}

void HighlightUI::ShowForUI(Engine::RectTransform* rectangleElement, const Options* value) {
    if (HighlightUI* h = GetInstance()) h->DoShowForUI(rectangleElement, value ? *value : defaultOptions());
}

void HighlightUI::ShowFor3DObject(Engine::Transform* transform, BoundsMode boundsMode, const Options* value) {
    if (HighlightUI* h = GetInstance()) h->DoShowFor3DObject(transform, boundsMode, value ? *value : defaultOptions());
}

void HighlightUI::ShowForFixedRect(Engine::Rect rect, const Options* value) {
    if (HighlightUI* h = GetInstance()) h->DoShowForScreenRect(rect, value ? *value : defaultOptions());
}

void HighlightUI::Dismiss(bool runDismissCallback) {
    if (HighlightUI* h = Instance()) h->DoDismiss(runDismissCallback);
}

bool HighlightUI::IsShowing() {
    HighlightUI* h = Instance();
    return h && h->Showing();
}

Highlight::Padding HighlightUI::Padding() {
    HighlightUI* h = Instance();
    return h ? h->_padding : Highlight::Padding{};
}

bool HighlightUI::Showing() const { return canvas && canvas->enabled(); }

Engine::CanvasGroup* HighlightUI::group() const { return GetComponent<Engine::CanvasGroup>(); }

void HighlightUI::SetOptions(const Options& value) {
    options = value;
    if (!canvas) canvas = GetComponent<Engine::Canvas>();
    if (canvas) canvas->sortingOrder = options.canvasSortOrder;
    SetColor(options.color);
}

void HighlightUI::SetColor(Engine::Color color) {
    for (const char* name : {"Top", "Bottom", "Left", "Right"})
        GetPanel(name)->GetComponent<Engine::Image>()->color = color;
    if (options.frameSprite) GetPanel("Center")->GetComponent<Engine::Image>()->color = color;
}

GameObject* HighlightUI::GetPanel(const std::string& name) {
    GameObject* panel = gameObject()->Find("panel" + name);
    if (!panel) panel = scene()->CreateUIObject("panel" + name, gameObject());
    SetupPanel(panel, name);
    return panel;
}

void HighlightUI::SetupPanel(GameObject* panel, const std::string& name) {
    auto* image = panel->GetComponent<Engine::Image>();
    if (!image) image = panel->AddComponent<Engine::Image>();
    image->raycastTarget = true;
    auto* handler = panel->GetComponent<PointerDownHandler>();
    if (!handler) handler = panel->AddComponent<PointerDownHandler>();
    handler->pointerEvent.RemoveAll();
    handler->pointerEvent.Add([this] { OnPointerDown(); });

    Engine::RectTransform* rect = panel->rectTransform();
    if (name == "Top") Anchor(rect, {0, 1}, {1, 1}, {0.5f, 1});
    else if (name == "Bottom") Anchor(rect, {0, 0}, {1, 0}, {0.5f, 0});
    else if (name == "Left") Anchor(rect, {0, 0}, {0, 1}, {0, 0.5f});
    else if (name == "Right") Anchor(rect, {1, 0}, {1, 1}, {1, 0.5f});
    else if (name == "Center") {
        Anchor(rect, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f});
        image->sprite = options.frameSprite;
        image->type = options.frameType;
        // Touches on the frame's transparent parts reach the element below.
        image->alphaHitTestMinimumThreshold = 0.1f;
    }
}

void HighlightUI::DoShowForUI(Engine::RectTransform* rectangleElement, const Options& value) {
    if (!rectangleElement) return LogWarn("no element to highlight.");
    DoShowForScreenRect(Engine::Canvas::ScreenRectOf(rectangleElement), value);
}

void HighlightUI::DoShowFor3DObject(Engine::Transform* transform, BoundsMode boundsMode, const Options& value) {
    if (!transform) return LogWarn("no object to highlight.");
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return LogWarn("no camera to see the object with.");
    std::vector<Vector2> points;
    for (Vector3 corner : BoundsCorners(*transform, boundsMode)) points.push_back(camera->WorldToScreenPoint(corner).xy());
    DoShowForScreenRect(Enclosing(points), value);
}

void HighlightUI::DoShowForScreenRect(Engine::Rect rect, const Options& value) {
    const Options copy = value;  // `value` may be our own options, which the dismissal below replaces
    FastForwardPendingAnimation();
    if (Showing()) DoDismissImmediate(true);
    SetOptions(copy);

    const Vector2 screen = Engine::RawInput::screenSize;
    const Highlight::Padding& p = options.padding;
    _padding.left = rect.x - p.left;
    _padding.bottom = rect.y - p.bottom;
    _padding.top = screen.y - (rect.y + rect.height) - p.top;
    _padding.right = screen.x - (rect.x + rect.width) - p.right;

    // Bands are laid out in canvas units; one reaching past the screen edge shows as nothing.
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const float top = std::max(0.0f, _padding.top) / scale, bottom = std::max(0.0f, _padding.bottom) / scale;
    const float left = std::max(0.0f, _padding.left) / scale, right = std::max(0.0f, _padding.right) / scale;
    const Vector2 size = screen / scale;
    GetPanel("Top")->rectTransform()->sizeDelta = {0, top};
    GetPanel("Bottom")->rectTransform()->sizeDelta = {0, bottom};
    for (const char* side : {"Left", "Right"}) {
        Engine::RectTransform* band = GetPanel(side)->rectTransform();
        band->sizeDelta = {std::string_view(side) == "Left" ? left : right, -(top + bottom)};
        band->SetAnchoredPosition({0, (bottom - top) / 2});
    }
    if (options.frameSprite) {
        GameObject* center = GetPanel("Center");
        center->SetActive(true);
        center->rectTransform()->sizeDelta = {size.x - (left + right), size.y - (top + bottom)};
        center->rectTransform()->SetAnchoredPosition({(left - right) / 2, (bottom - top) / 2});
    } else if (GameObject* center = gameObject()->Find("panelCenter")) {
        // A frame of an earlier highlight would cover the hole with a plain rectangle.
        center->SetActive(false);
    }

    if (canvas) canvas->SetEnabled(true);
    StartFade(true, nullptr);
}

void HighlightUI::StartFade(bool fadeIn, std::function<void()> endAction) {
    fadeAnimationEndAction = std::move(endAction);
    // A fade of no duration ends inside StartRoutine; only a running one is pending.
    const Engine::RoutineId id = StartRoutine(FadeAnimation(fadeIn));
    if (IsRoutineRunning(id)) fadeAnimation = id;
}

Engine::Routine HighlightUI::FadeAnimation(bool fadeIn) {
    const double start = Engine::Time::realtimeSinceStartup;
    const double end = start + options.fadeDuration;
    while (Engine::Time::realtimeSinceStartup < end) {
        const float t = static_cast<float>(std::clamp((Engine::Time::realtimeSinceStartup - start) / (end - start), 0.0, 1.0));
        if (auto* g = group()) g->alpha = fadeIn ? t : 1 - t;
        co_await Engine::NextFrame();
    }
    if (auto* g = group()) g->alpha = fadeIn ? 1 : 0;
    // Cleared before the end action runs, so that the action may start a new highlight.
    fadeAnimation.reset();
    if (auto action = std::exchange(fadeAnimationEndAction, nullptr)) action();
}

void HighlightUI::FastForwardPendingAnimation() {
    if (!fadeAnimation) return;
    StopRoutine(*fadeAnimation);
    fadeAnimation.reset();
    if (auto action = std::exchange(fadeAnimationEndAction, nullptr)) action();
}

void HighlightUI::DoDismiss(bool runDismissCallback) {
    if (!Showing()) return;
    FastForwardPendingAnimation();
    // The pending fade may itself have been a dismissal that has now finished.
    if (!Showing()) return;
    StartFade(false, [this, runDismissCallback] { DoDismissImmediate(runDismissCallback); });
}

void HighlightUI::DoDismissImmediate(bool runDismissCallback) {
    // Reset before the callback runs: it may show the next highlight at once.
    _padding = {};
    if (!Showing()) return LogWarn("dismiss called without showing the highlight.");
    canvas->SetEnabled(false);
    if (runDismissCallback) {
        if (auto action = options.dismissAction) action();
    }
}

void HighlightUI::OnPointerDown() {
    if (options.dismissOnClick) DoDismiss(true);
}

void HighlightUI::OnDisable() {
    // Routines stop with the object; a fade cut there would leave the overlay half shown.
    if (!gameObject()->IsDestroying()) FastForwardPendingAnimation();
}

}  // namespace OmbrelStudio::UI::Highlight
