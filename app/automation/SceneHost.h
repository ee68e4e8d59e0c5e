#pragma once
// The automation host of a running scene: screen points through the canvas or the main camera,
// texts from labels, screenshots from the platform, background pauses through the scene.
#include <functional>
#include <string>

#include "app/automation/ScriptRunner.h"

namespace Tavorin::App {

class SceneHost : public AutomationHost {
public:
    SceneHost(Engine::Scene& scene, std::function<std::string()> stateName)
        : scene_(scene), stateName_(std::move(stateName)) {}
    std::string CurrentState() override { return stateName_(); }
    bool ScreenPointOf(Engine::GameObject* object, Engine::Vector2& out) override;
    std::string TextOf(Engine::GameObject* object) override;
    bool SaveScreenshot(const std::string& pngPath) override;
    void Pause(double seconds) override;

private:
    Engine::Scene& scene_;
    std::function<std::string()> stateName_;
};

}  // namespace Tavorin::App
