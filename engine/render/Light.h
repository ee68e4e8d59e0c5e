#pragma once
// The scene's light. Its colour, times its intensity, multiplies what lit world renderers draw;
// interface canvases and renderers with `lit` off keep their own colours (a glow, the sky). The
// first light enabled in a scene is the one that counts.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Light : public Component {
public:
    Color color = Color::white();
    float intensity = 1;

    // What lit renderers of the scene are multiplied by: white when the scene has no light.
    static Color SceneTint(const Scene* scene);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
