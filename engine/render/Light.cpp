/*
 * Keeps one list of enabled lights for all scenes, in enabling order, and derives a scene's tint
 * from its first entry there.
 */
#include "engine/render/Light.h"

#include <algorithm>
#include <vector>

namespace Engine {
namespace {
std::vector<Light*>& Registry() {
    static std::vector<Light*> lights;
    return lights;
}
}  // namespace

// Disabling and enabling a light again moves it behind the others, which can change the one that
// counts.
void Light::OnEnable() {
    Registry().push_back(this);
}

void Light::OnDisable() {
    std::erase(Registry(), this);
}

Color Light::SceneTint(const Scene* scene) {
    for (const Light* light : Registry())
        if (light->scene() == scene) {
            // Negative intensity gives black; there is no upper cap, so 0.8 at intensity 2 becomes
            // 1.6.
            const float k = std::max(0.0f, light->intensity);
            return {light->color.r * k, light->color.g * k, light->color.b * k, 1};
        }
    return Color::white();
}

}  // namespace Engine
