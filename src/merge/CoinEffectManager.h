#pragma once
// The coin burst of a video reward: the pooled coins spring up in a ring around startNode, pause,
// then fly to the coin counter of the currency bar (desNode). The M key replays it.
#include <vector>

#include "engine/routine/Routine.h"
#include "src/core/Node.h"

namespace Tavorin::Entities {
class FlyCoin;
}

namespace Tavorin::Managers {

class CoinEffectManager : public Node {
public:
    // The ring lies between kInnerRatio x kRingRadius and kRingRadius from the start (canvas units).
    static constexpr float kRingRadius = 150;
    static constexpr float kInnerRatio = 0.35f;
    static constexpr float kPauseSeconds = 0.5f;

    // The one manager, set when it is created.
    static inline CoinEffectManager* instance = nullptr;

    // Set with the scene: the coins share startNode's parent.
    Node* startNode = nullptr;
    // Where the coins fly; unset, the currency bar's coin icon at the time of the flight.
    Node* desNode = nullptr;
    std::vector<Entities::FlyCoin*> coins;

    void CoinFly();
    // A point of the ring's shape: inside the unit circle, at least kInnerRatio from its centre.
    static Vector2 RingPoint();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine FlyAfterPause();
};

}  // namespace Tavorin::Managers
