/*
 * Keeps one list of enabled renderers for all scenes, in enabling order, and picks out those of a
 * given scene.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace Engine {
namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
}  // namespace

void Renderer::OnEnable() {
    Registry().push_back(this);
}
void Renderer::OnDisable() {
    std::erase(Registry(), this);
}

// Returns a fresh vector, so callers may filter or sort it without disturbing the registry.
std::vector<Renderer*> Renderer::Enabled(const Scene* scene) {
    std::vector<Renderer*> out;
    out.reserve(Registry().size());
    for (Renderer* r : Registry())
        if (r->scene() == scene) out.push_back(r);
    return out;
}

}  // namespace Engine
