#pragma once
// One coin of the reward burst: an interface picture that flies to the coin counter, bending left
// or right as its place in the burst suggests, and hides itself on arrival.
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"
#include "src/core/Node.h"

namespace Tavorin::Entities {

class FlyCoin : public Entity {
public:
    static constexpr float kMaxStartDelay = 0.2f;
    static constexpr float kFlightSeconds = 0.6f;
    // A coin this far (canvas units) beside the burst's centre swings out on its way.
    static constexpr float kSideDistance = 70;

    // After a random pause of up to kMaxStartDelay, to desNode's position in kFlightSeconds.
    void Fly(Node* startNode, Node* desNode);
    // The ease of the horizontal flight of a coin `offsetX` beside the start (`coin` decides
    // between the two gentle ones when the coin is near the middle).
    static Engine::Ease HorizontalEase(float offsetX, float coin);

private:
    Engine::Routine Flight(Engine::Ref<Node> startNode, Engine::Ref<Node> desNode);
    bool HideWithoutEnds(const Node* start, const Node* destination);
};

}  // namespace Tavorin::Entities
