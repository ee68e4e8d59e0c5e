/*
 * Turns the requests of an automation script into calls on the live scene, its camera, the clock
 * and the platform.
 */
#include "app/automation/SceneHost.h"

#include "engine/core/Clock.h"
#include "engine/core/Scene.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace Tavorin::App {

bool SceneHost::ScreenPointOf(Engine::GameObject* o, Engine::Vector2& out) {
    if (Engine::RectTransform* rt = o->rectTransform(); rt && Engine::Canvas::Of(o)) {
        out = Engine::Canvas::ScreenPointOf(rt);
        return true;
    }
    Engine::Camera* cam = Engine::Camera::main();
    if (!cam) return false;
    Engine::Vector3 p = cam->WorldToScreenPoint(o->transform()->position());
    // A z of zero or less counts as having no place on the screen, and `out` stays untouched.
    if (p.z <= 0) return false;
    out = {p.x, p.y};
    return true;
}

std::string SceneHost::TextOf(Engine::GameObject* o) {
    // No label gives the same empty string as an empty label.
    auto* label = o->GetComponentInChildren<Engine::Label>(true);
    return label ? label->text : std::string();
}

bool SceneHost::SaveScreenshot(const std::string& path) { return Engine::Platform::SaveScreenshot(scene_, path); }

void SceneHost::Pause(double seconds) {
    scene_.BroadcastApplicationPause(true);
    // The clock moves between the broadcasts, so resume handlers already meet the later time.
    Engine::Clock::Advance(seconds);
    scene_.BroadcastApplicationPause(false);
}

}  // namespace Tavorin::App
