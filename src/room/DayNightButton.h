#pragma once
// The sun-and-moon switch of the garden (on = day). A switch plays its animation once, during which
// the switch cannot be used, so switches never overlap; then the sun or the moon idles.
#include "engine/input/Signal.h"
#include "src/core/Node.h"

namespace Engine {
class SkeletalAnimation;
class Toggle;
}  // namespace Engine

namespace Tavorin {

class DayNightButton : public Node {
public:
    static constexpr const char* kSkeleton = "day_night";
    static constexpr const char* kMoonToSun = "moon->sun";
    static constexpr const char* kSunToMoon = "sun->moon";
    static constexpr const char* kSunIdle = "sun_idle";
    static constexpr const char* kMoonIdle = "moon_idle";
    static constexpr float kSwitchSeconds = 0.6f;

    // Set with the scene: the switch, its graphic with the bones "sun" and "moon", and optionally
    // the face that takes the sky's colour and the caption that names the time of day.
    Engine::Toggle* toggle = nullptr;
    Engine::SkeletalAnimation* skeletonGraphic = nullptr;
    Node* face = nullptr;
    Engine::Color dayFace = Engine::Color::white();
    Engine::Color nightFace = Engine::Color::white();
    Text* caption = nullptr;

    // The clips of the switch's graphic (once).
    static void RegisterSkeleton();

    // The switch's value-change handler.
    void Toggle(bool isOn);

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void PlaySwitch(bool isOn);
    // Over `time` seconds; at once for 0.
    void SetFace(bool isOn, float time);

    Engine::SignalToken valueToken_ = 0;
};

}  // namespace Tavorin
