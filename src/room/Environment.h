#pragma once
// The garden's time of day. It holds the current type, tints the sky and tells every listener of a
// switch together with how long the switch blends. One per scene; the type survives restarts
// under "DayNightValue".
#include "src/core/Event.h"
#include "src/core/Helpers.h"
#include "src/core/Node.h"

namespace Engine {
class Material;
}

namespace Tavorin {

class Environment : public Node {
public:
    static constexpr const char* kSkyBlend = "change_sky";

    // Set with the scene.
    Engine::Material* skybox = nullptr;
    Engine::Color dayColor = Engine::Color::white();
    Engine::Color nightColor = Engine::Color::white();
    float timeTransition = 1;

    EnvironmentType currentTime = EnvironmentType::Day;

    static inline Environment* instance = nullptr;
    // (type, seconds the switch blends; 0 for at once).
    static inline constinit Event<EnvironmentType, float> OnChangeTime{"Environment.OnChangeTime"};

    // The live environment's type; before it exists (or once it is gone), the stored one, so
    // whatever asks first gets the same answer.
    static EnvironmentType CurrentTime();
    // 0 without a live environment.
    static float TimeTransition();
    // Switches to `type`, blending over TimeTransition(), and saves it.
    static void SetTime(EnvironmentType type);
    // Tells the listeners only.
    static void ChangeTime(EnvironmentType type, float time);
    // Tints the sky to the type's colour over `time` (at once for 0).
    void ChangeSky(EnvironmentType type, float time);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void ResetForTests();
};

}  // namespace Tavorin
