#include "app/MainScene.h"

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace Tavorin::App {

void BuildMainScene(Engine::Scene& scene, const Options&) {
    Engine::GameObject* cam = scene.CreateObject("main.camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Engine::Camera>()->backgroundColor = Engine::Color::Hex(0xDCEBFF);
    Engine::GameObject* canvas = scene.CreateUIObject("ui.canvas");
    canvas->AddComponent<Engine::Canvas>();
    Engine::GameObject* title = scene.CreateUIObject("title", canvas);
    title->rectTransform()->Place({0.5f, 0.5f}, {0, 0}, {600, 100});
    auto* label = title->AddComponent<Engine::Label>();
    label->text = "Tavorin";
    label->fontSize = 64;
    label->bold = true;
    label->color = Engine::Color::Hex(0x333333);
}

std::string CurrentStateName() { return "None"; }

}  // namespace Tavorin::App
