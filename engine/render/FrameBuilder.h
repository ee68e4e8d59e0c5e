#pragma once
// Turns a scene into one frame's draw list: each enabled camera by depth (its background, then
// the world renderers it sees), then the canvases in sorting order.
#include "engine/render/DrawList.h"

namespace Engine {

class Scene;

class FrameBuilder {
public:
    static void Build(const Scene& scene, Vector2 screenSize, DrawList& list);
};

}  // namespace Engine
