/*
 * Tints a glow for the time of day and, while it is night, keeps it turned with the camera.
 * OnChangeTime sets the flag that LateUpdate reads.
 */
#include "src/room/LightVfxConfig.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "src/room/GroundConfig.h"

namespace Tavorin {

namespace {
constexpr const char* kTint = "_TintColor";
}

void LightVfxConfig::OnChangeTime(EnvironmentType type, float time) {
    isNight = type == EnvironmentType::Night;
    if (!renderer) return;
    Engine::Renderer* r = renderer;
    BlendColor(*this, kBlend, RendererColor(r, kTint), isNight ? night : day, time,
               [r](Engine::Color c) { SetRendererColor(r, kTint, c); });
}

void LightVfxConfig::LateUpdate() {
    if (!isNight || !renderer || !renderer->isActiveAndEnabled()) return;
    const Engine::Camera* camera = mainCamera ? mainCamera : Engine::Camera::main();
    // Copies the camera's angles instead of aiming at its position, so the glow stays parallel to
    // the view wherever it stands.
    if (camera) transform()->SetEulerAngles(camera->transform()->eulerAngles());
}

}  // namespace Tavorin
