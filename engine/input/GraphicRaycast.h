#pragma once
// Hit testing of interface graphics under a screen point, front to back. No window is needed:
// canvases map to the screen through RawInput::screenSize.
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/PointerEvents.h"

namespace Engine {

class Scene;

class GraphicRaycast {
public:
    // Appends the hits in front-to-back order; with firstOnly, stops after the first.
    static void Raycast(const Scene* scene, Vector2 screenPoint, std::vector<RaycastResult>& out,
                        bool firstOnly = false);
};

}  // namespace Engine
