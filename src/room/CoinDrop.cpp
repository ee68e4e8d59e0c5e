#include "src/room/CoinDrop.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "src/core/UiBuilder.h"
#include "src/progress/Currency.h"
#include "src/progress/DataManager.h"
#include "src/progress/EnergyManager.h"
#include "src/room/FoodExpand.h"

namespace Tavorin {

namespace {
// A point in the unit ball.
Vector3 InsideUnitSphere() {
    for (;;) {
        const Vector3 p{Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f),
                        Engine::Random::Range(-1.0f, 1.0f)};
        if (p.Length() <= 1) return p;
    }
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}

// The point a share `s` of the way along the polyline.
Vector3 Along(const std::vector<Vector3>& points, float s) {
    const float f = std::clamp(s, 0.0f, 1.0f) * static_cast<float>(points.size() - 1);
    const size_t i = std::min(static_cast<size_t>(f), points.size() - 2);
    return Lerp(points[i], points[i + 1], f - static_cast<float>(i));
}
}  // namespace

std::vector<Vector3> CoinDrop::GetPath(Vector3 p1, Vector3 p2, Vector3 p3, int segment) {
    segment = std::max(segment, 1);
    std::vector<Vector3> points;
    points.reserve(segment + 1);
    for (int i = 0; i <= segment; ++i) {
        const float t = std::clamp(static_cast<float>(i) / segment, 0.0f, 1.0f);
        points.push_back(Lerp(Lerp(p1, p2, t), Lerp(p2, p3, t), t));
    }
    return points;
}

void CoinDrop::Init(int amount) {
    value = amount;
    if (!rb) rb = GetComponent<Engine::Rigidbody>();
    const Vector3 r = InsideUnitSphere();
    if (rb) rb->AddImpulse({r.x * 3, 3, r.z * 3});
    StartRoutine(Flight(kFlightTime, Engine::Random::Range(kMinWait, kMaxWait)));
}

void CoinDrop::OnPointerDown(Engine::PointerEventData&) {
    // One tap counts; later ones find the drop on its way.
    if (tapped_ || isMoved) return;
    tapped_ = true;
    if (rb) rb->isKinematic = true;
    StopAllRoutines();
    FoodExpand::PlaySound();
    if (auto* sprite = GetComponent<Engine::SpriteRenderer>()) sprite->SetEnabled(false);
    StartRoutine(Flight(kFlightTime, 0));
}

Engine::Routine CoinDrop::Flight(float flightTime, float wait) {
    if (wait > 0) co_await Engine::WaitForSeconds(wait);
    if (isMoved) co_return;
    isMoved = true;
    Node* target = isEnergy ? Screens::Currency::EnergyTarget() : Screens::Currency::CoinTarget();
    if (!target) {
        isMoved = false;
        co_return;  // no bar: the drop stays
    }
    // The screen canvas that holds the bar (the bar has a canvas of its own for its sorting).
    const Engine::Canvas* canvas = Engine::Canvas::Of(target->gameObject());
    while (canvas && canvas->gameObject()->parent())
        if (const Engine::Canvas* above = Engine::Canvas::Of(canvas->gameObject()->parent()))
            canvas = above;
        else
            break;
    Engine::GameObject* room = canvas ? canvas->gameObject()->Find("room") : nullptr;
    const Engine::Camera* camera = Engine::Camera::main();
    // The room has gone before the drop could fly: what was earned is credited all the same.
    if (!room || !room->activeInHierarchy() || !camera) {
        Add();
        co_return;
    }
    if (rb) rb->isKinematic = true;
    if (auto* sprite = GetComponent<Engine::SpriteRenderer>()) sprite->SetEnabled(false);
    if (auto* collider = GetComponent<Engine::Collider>()) collider->SetEnabled(false);

    // The flight itself is drawn by the interface, from where the drop lies on the screen.
    const Vector3 screen = camera->WorldToScreenPoint(transform()->position());
    Engine::GameObject* flyer = scene()->CreateUIObject("drop.flight", room);
    // It crosses the buttons on its way to the counter; the look check leaves flights out.
    flyer->tag = kFlightTag;
    flyer_ = flyer;
    auto* image = flyer->AddComponent<Engine::Image>();
    if (auto* sprite = GetComponent<Engine::SpriteRenderer>()) image->sprite = sprite->sprite;
    image->preserveAspect = true;
    image->raycastTarget = false;
    Engine::RectTransform* rect = flyer->rectTransform();
    rect->SetSize({kFlyerSize, kFlyerSize});
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    auto* roomRect = room->rectTransform();
    const Vector2 from = Engine::Canvas::ScreenToLocal(roomRect, {screen.x, screen.y});
    const Vector2 to = Engine::Canvas::ScreenToLocal(roomRect, Engine::Canvas::ScreenPointOf(target->rectTransform()));
    rect->SetAnchoredPosition3D({from.x, from.y, 0});
    rect->SetLocalScale(Vector3::one() * 0.5f);
    auto* node = flyer->AddComponent<Node>();
    node->Sequence({node->Scale(kGrowTime, isEnergy ? 1.2f : 1.0f)});

    const std::vector<Vector3> path =
        GetPath({from.x, from.y, 0}, {to.x, from.y, 0}, {to.x, to.y, 0}, kPathSegments);
    const AnimationCurve* ease = curve.keys.empty() ? nullptr : &curve;
    node->Sequence({node->Value(flightTime, 0, 1,
                                [rect, path, ease](float u) {
                                    const float s = ease ? ease->Evaluate(u) : u;
                                    rect->SetAnchoredPosition3D(Along(path, s));
                                }),
                    node->Complete([self = Engine::Ref<CoinDrop>(this)] {
                        if (CoinDrop* drop = self.Get()) drop->Add();
                    })});
}

void CoinDrop::Credit() {
    if (credited_) return;
    credited_ = true;
    FoodExpand::PlaySound();
    if (isEnergy)
        Managers::EnergyManager::SetEnergy(Managers::EnergyManager::Energy() + value);
    else
        Managers::DataManager::SetCoin(Managers::DataManager::Coin() + value);
}

void CoinDrop::Add() {
    Credit();
    if (Engine::GameObject* flyer = flyer_.Get()) scene()->Destroy(flyer);
    scene()->Destroy(gameObject());
}

void CoinDrop::Update() {
    // The flight is cut when the room hides its flyer: what was earned is paid now.
    if (isMoved && !credited_) {
        const Engine::GameObject* flyer = flyer_.Get();
        if (!flyer || !flyer->activeInHierarchy()) Add();
    }
}

void CoinDrop::OnDisable() {
    Node::OnDisable();
    if (isMoved && !credited_) Add();
}

void CoinDrop::OnDestroy() {
    if (isMoved) Credit();
    if (Engine::GameObject* flyer = flyer_.Get()) scene()->Destroy(flyer);
}

}  // namespace Tavorin
