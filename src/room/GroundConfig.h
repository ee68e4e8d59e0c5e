#pragma once
// A ground, path or haze whose own colour changes with the time of day.
#include "src/room/Config.h"

namespace Engine {
class Renderer;
}

namespace Tavorin {

class GroundConfig : public Config {
public:
    static constexpr const char* kBlend = "ground_color";

    // Set with the scene; the renderer is a mesh (its material's main colour) or a sprite.
    Engine::Color dayColor = Engine::Color::white();
    Engine::Color nightColor = Engine::Color::white();
    Engine::Renderer* renderer = nullptr;

    void OnChangeTime(EnvironmentType type, float time) override;
};

// The colour a renderer draws with under `property` ("_Color", "_TintColor"): a mesh's material
// colour, a sprite's own colour (sprites have one colour only).
Engine::Color RendererColor(const Engine::Renderer* renderer, const char* property);
void SetRendererColor(Engine::Renderer* renderer, const char* property, Engine::Color color);

}  // namespace Tavorin
