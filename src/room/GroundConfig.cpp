/*
 * Fades one renderer between a day and a night colour, and supplies the two helpers that hide
 * whether that renderer is a mesh or a sprite. The fade starts from the colour on screen, so a
 * switch in mid-fade goes on from the current tint.
 */
#include "src/room/GroundConfig.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace Tavorin {

Engine::Color RendererColor(const Engine::Renderer* renderer, const char* property) {
    if (auto* mesh = dynamic_cast<const Engine::MeshRenderer*>(renderer)) return mesh->material.GetColor(property);
    if (auto* sprite = dynamic_cast<const Engine::SpriteRenderer*>(renderer)) return sprite->color;
    // Reached for null as well, since dynamic_cast of a null pointer gives null; the setter does
    // nothing in the same cases.
    return Engine::Color::white();
}

void SetRendererColor(Engine::Renderer* renderer, const char* property, Engine::Color color) {
    if (auto* mesh = dynamic_cast<Engine::MeshRenderer*>(renderer))
        mesh->material.SetColor(property, color);
    else if (auto* sprite = dynamic_cast<Engine::SpriteRenderer*>(renderer))
        sprite->color = color;
}

void GroundConfig::OnChangeTime(EnvironmentType type, float time) {
    if (!renderer) return;
    Engine::Renderer* r = renderer;
    BlendColor(*this, kBlend, RendererColor(r, "_Color"), type == EnvironmentType::Night ? nightColor : dayColor,
               time, [r](Engine::Color c) { SetRendererColor(r, "_Color", c); });
}

}  // namespace Tavorin
