#pragma once
// The pieces of the main scene every subsystem builder expects (the main camera, the event system
// and the two canvases), for tests and benchmarks that build one subsystem on its own.
#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "src/core/SceneContext.h"

namespace Tavorin::Testing {

inline SceneContext BuilderContext(Engine::Scene& scene) {
    Engine::GameObject* camera = scene.CreateObject("main.camera");
    camera->tag = "MainCamera";
    camera->AddComponent<Engine::Camera>();
    scene.CreateObject("event.system")->AddComponent<Engine::EventSystem>();
    SceneContext context{.scene = scene};
    context.camera = camera;
    context.uiCanvas = scene.CreateUIObject("ui.canvas");
    context.uiCanvas->AddComponent<Engine::Canvas>();
    context.topCanvas = scene.CreateUIObject("ui.top");
    context.topCanvas->AddComponent<Engine::Canvas>()->sortingOrder = 10;
    return context;
}

}  // namespace Tavorin::Testing
