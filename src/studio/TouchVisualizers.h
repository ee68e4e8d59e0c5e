#pragma once
// Markers that follow the fingers, for screen recordings and tests: one marker per touch, up to
// maxTouchCount, hidden when that finger is not down.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "src/studio/OmbrelBehaviour.h"

namespace Engine {
class Camera;
class Canvas;
class GameObject;
}  // namespace Engine

namespace OmbrelStudio::Common {

// Markers on the interface canvas of the object tagged "MainCanvas".
class CanvasTouchVisualizer : public OmbrelBehaviour {
public:
    Engine::Canvas* mainCanvas = nullptr;
    Engine::Camera* mainCamera = nullptr;
    Engine::Prefab touchVisual;  // the marker template, set with the scene
    std::vector<Engine::Ref<Engine::GameObject>> touchVisuals;
    int maxTouchCount = 5;

    void Start() override;
    void Update() override;
};

// Markers in the world, as children of this object, in front of the main camera.
class InputTouchVisualizer : public OmbrelBehaviour {
public:
    Engine::Prefab touchVisual;
    std::vector<Engine::Ref<Engine::GameObject>> touchVisuals;
    int maxTouchCount = 10;

    void Start() override;
    void Update() override;
};

}  // namespace OmbrelStudio::Common
