#pragma once
// Base of world drawing components. Enabled renderers draw through each camera whose culling
// mask has their layer, sorted by sortingOrder, then farthest first. A lit renderer's colours are
// multiplied by the scene's light (Light.h).
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Drawable.h"

namespace Engine {

class Renderer : public Component, public Drawable {
public:
    int sortingOrder = 0;
    // Off for what shines by itself: a glow, a flame, the sky.
    bool lit = true;

    // Enabled renderers of the scene (in the order they were enabled).
    static std::vector<Renderer*> Enabled(const Scene* scene);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
