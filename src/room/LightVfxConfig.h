#pragma once
// A glow: retinted with the time of day (invisible by day, warm by night), and by night turned to
// face the camera every frame.
#include "src/room/Config.h"

namespace Engine {
class Renderer;
class Camera;
}  // namespace Engine

namespace Tavorin {

class LightVfxConfig : public Config {
public:
    static constexpr const char* kBlend = "glow_color";

    // Set with the scene.
    Engine::Color day = Engine::Color::clear();
    Engine::Color night = Engine::Color::white();
    Engine::Renderer* renderer = nullptr;
    // The main camera when not set.
    Engine::Camera* mainCamera = nullptr;

    bool isNight = false;

    void OnChangeTime(EnvironmentType type, float time) override;
    void LateUpdate() override;
};

}  // namespace Tavorin
