/*
 * CoinFly() places and shows the coins at once, then leaves the flight to the routine
 * FlyAfterPause(), which sends them all to one target after kPauseSeconds. The coins are reused
 * from burst to burst, never created here.
 */
#include "src/merge/CoinEffectManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "src/merge/FlyCoin.h"
#include "src/progress/Currency.h"

namespace Tavorin::Managers {

Vector2 CoinEffectManager::RingPoint() {
    // Draws points in the square from -1 to 1 until one falls in the ring, which keeps the spread
    // even over its area. About 69 of 100 draws succeed.
    for (;;) {
        const Vector2 p{Engine::Random::Range(-1.0f, 1.0f), Engine::Random::Range(-1.0f, 1.0f)};
        const float d2 = p.x * p.x + p.y * p.y;
        if (d2 <= 1 && d2 >= kInnerRatio * kInnerRatio) return p;
    }
}

void CoinEffectManager::CoinFly() {
    if (!startNode) return;
    const Vector3 centre = startNode->GetPosition();
    for (Entities::FlyCoin* coin : coins) {
        const Vector2 p = RingPoint() * kRingRadius;
        const Vector3 at{centre.x + p.x, centre.y + p.y, centre.z};
        coin->SetPosition(at);
        Engine::Log::Info("coin at ", at.x, ", ", at.y);
        coin->Activate();
    }
    StartRoutine(FlyAfterPause());
    // The counter they fly to finishes counting as the last of them lands.
    if (Screens::Currency* counter = desNode ? desNode->GetComponentInParent<Screens::Currency>() : nullptr)
        counter->CountUntil(kPauseSeconds + Entities::FlyCoin::kMaxStartDelay + Entities::FlyCoin::kFlightSeconds);
}

Engine::Routine CoinEffectManager::FlyAfterPause() {
    co_await Engine::WaitForSeconds(kPauseSeconds);
    // Looked up after the pause, so the coins head for the counter's icon as it is when they
    // leave.
    Node* target = desNode ? desNode : Screens::Currency::CoinTarget();
    for (Entities::FlyCoin* coin : coins) coin->Fly(startNode, target);
}

void CoinEffectManager::Awake() {
    instance = this;
}

void CoinEffectManager::Update() {
    if (Engine::Input::GetKeyDown("M")) CoinFly();
}

void CoinEffectManager::OnDestroy() {
    // Leaves the pointer alone if another manager has taken it over since.
    if (instance == this) instance = nullptr;
}

}  // namespace Tavorin::Managers
