#pragma once
// One trait bottle of the laboratory. While its button is held it moves over the main bottle,
// tilts and pours (the stream starts once it is in place); released, it goes back to its rest
// pose. A full main bottle sends every bottle back and locks them until the laboratory resets
// them, or for 1.3 s after a wrong mixture.
#include <functional>

#include "src/core/Node.h"
#include "src/lab/LabTypes.h"

namespace Tavorin::Managers {
class BottleManager;
}

namespace Tavorin::Entities {

class Bottle : public Entity {
public:
    static constexpr float kMoveTime = 0.5f;
    static constexpr float kReselectDelay = 1.3f;
    static constexpr float kLiquidAlpha = 0.7f;

    // What the scene gives a bottle when it is created.
    struct Settings {
        BottleType type = BottleType::None;
        Vector3 desPos;             // pouring pose above the main bottle
        Vector3 desRot;             // local Euler angles, degrees
        Engine::Color solidColor;   // its alpha is forced to kLiquidAlpha
        Node* solid = nullptr;      // the liquid drawn while pouring
        Node* fakeSolid = nullptr;  // the liquid drawn at rest
    };
    explicit Bottle(const Settings& settings);

    Managers::BottleManager* bottleManager = nullptr;
    BottleType type;
    // The rest pose, taken when the bottle is created.
    Vector3 originPos;
    Vector3 originRot;
    Vector3 desPos;
    Vector3 desRot;
    Engine::Color solidColor;
    bool canSelect = true;
    Node* solid;
    Node* fakeSolid;

    void Awake() override;
    // A hidden bottle stops half way through a motion; it comes back at rest.
    void OnDisable() override;
    void OnDestroy() override;

    void OnSelected(BottleType selected);
    void OnDeselected(BottleType deselected);
    void OnFullLiquid();
    void OnCreatedFailed();
    void OnButtonActive(ButtonType buttonType);
    // Moves into the pouring pose; `onEffuse` runs once the bottle is tilted.
    void Effuse(std::function<void()> onEffuse);
    void MoveToOrigin();
    void Reset();
};

}  // namespace Tavorin::Entities
