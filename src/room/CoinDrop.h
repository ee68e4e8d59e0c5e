#pragma once
// A coin or energy drop of a feed: it pops out of the animal, lies for a moment (or until it is
// tapped) and flies to its icon of the currency bar, where its value is credited. Credit is
// certain once earned: a drop whose flight is cut, or that can no longer fly because the room
// has gone, is credited at once.
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/PointerEvents.h"
#include "src/core/Node.h"
#include "src/merge/AnimationCurve.h"

namespace Engine {
class Rigidbody;
}

namespace Tavorin {

class CoinDrop : public Node, public Engine::IPointerDownHandler {
public:
    static constexpr float kFlightTime = 1;
    static constexpr float kMinWait = 2.5f;
    static constexpr float kMaxWait = 3;
    static constexpr int kPathSegments = 10;
    static constexpr float kGrowTime = 0.25f;
    static constexpr float kFlyerSize = 64;

    // Set with the template.
    int value = 0;
    bool isEnergy = false;
    AnimationCurve curve;
    Engine::Rigidbody* rb = nullptr;
    bool isMoved = false;

    void Init(int amount);
    // Credits the value once and destroys the drop.
    void Add();
    // Samples of the quadratic Bezier curve p1, p2, p3: segment + 1 points from p1 to p3 (a segment
    // below 1 counts as 1).
    static std::vector<Vector3> GetPath(Vector3 p1, Vector3 p2, Vector3 p3, int segment);

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Credit();
    Engine::Routine Flight(float flightTime, float wait);
    bool tapped_ = false;
    bool credited_ = false;
    Engine::Ref<Engine::GameObject> flyer_;
};

}  // namespace Tavorin
