/*
 * Flies a coin with two tweens of equal length, one for each axis: the height changes evenly while
 * the horizontal move is eased, and that difference bends the path. Fly checks both ends and
 * starts the coroutine, which waits, checks them again and starts the tweens; the vertical one
 * hides the coin when it completes.
 */
#include "src/merge/FlyCoin.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Tavorin::Entities {

Engine::Ease FlyCoin::HorizontalEase(float offsetX, float coin) {
    // Example: an offset of 100 gives OutBack, -100 gives InBack, and 20 with a `coin` of 0.7
    // gives OutSine.
    if (offsetX > kSideDistance) return Engine::Ease::OutBack;
    if (offsetX < -kSideDistance) return Engine::Ease::InBack;
    return coin > 0.5f ? Engine::Ease::OutSine : Engine::Ease::InSine;
}

// A coin with nowhere to fly would stay on screen: it hides at once instead.
bool FlyCoin::HideWithoutEnds(const Node* start, const Node* destination) {
    if (start && destination) return false;
    Engine::Log::Warning("FlyCoin: no ", start ? "destination" : "start", " to fly between, hidden");
    Deactivate();
    return true;
}

void FlyCoin::Fly(Node* startNode, Node* desNode) {
    if (!HideWithoutEnds(startNode, desNode)) StartRoutine(Flight(startNode, desNode));
}

Engine::Routine FlyCoin::Flight(Engine::Ref<Node> startNode, Engine::Ref<Node> desNode) {
    co_await Engine::WaitForSeconds(Engine::Random::Range(0.0f, kMaxStartDelay));
    // Looked up after the wait, because either node may be destroyed during it.
    Node* start = startNode.Get();
    Node* destination = desNode.Get();
    if (HideWithoutEnds(start, destination)) co_return;
    const Engine::Ease ease = HorizontalEase(GetPositionX() - start->GetPositionX(), Engine::Random::Value());
    // Read once, so a destination that moves during the flight is not followed.
    const Vector3 target = destination->transform()->position();
    Engine::Transform* t = transform();
    Engine::Tween::To(Engine::TweenProperty<float>([t] { return t->position().x; },
                                                   [t](float x) {
                                                       // Reads the position afresh at each step: both
                                                       // tweens write the same transform, and an old copy
                                                       // would undo the other axis.
                                                       Vector3 p = t->position();
                                                       t->SetPosition({x, p.y, p.z});
                                                   }),
                      target.x, kFlightSeconds)
        .SetEase(ease)
        .SetTarget(this);
    Engine::Tween::To(Engine::TweenProperty<float>([t] { return t->position().y; },
                                                   [t](float y) {
                                                       Vector3 p = t->position();
                                                       t->SetPosition({p.x, y, p.z});
                                                   }),
                      target.y, kFlightSeconds)
        .SetEase(Engine::Ease::Linear)
        .SetTarget(this)
        .OnComplete([this] { Deactivate(); });
}

}  // namespace Tavorin::Entities
