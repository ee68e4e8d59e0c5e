// One frame of the laboratory while a bottle pours: the bottle screen with its four bottles and
// buttons, the main bottle filling (its layered liquid, the stream particles), the recipe guide
// and the formula panel's objects, with every component, routine and tween live. Nothing is
// drawn. The liquid is drained back before it reaches the full mark, so every frame pours.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/PointerEvents.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayeredLiquid.h"
#include "src/core/Button.h"
#include "src/core/SceneContext.h"
#include "src/core/StatesManager.h"
#include "src/lab/BottleScreen.h"
#include "src/lab/LabScene.h"
#include "src/lab/LevelManager.h"
#include "src/lab/MainBottle.h"

namespace {

using namespace Tavorin;
using Engine::GameObject;

struct Laboratory {
    std::string folder;
    std::unique_ptr<Engine::Scene> scene;
    Entities::MainBottle* mainBottle = nullptr;

    Laboratory() {
        char pattern[] = "/tmp/tavorin-bench-XXXXXX";
        folder = mkdtemp(pattern);
        Engine::Storage::SetDataPath(folder);
        Engine::Time::fixedStep = true;
        scene = std::make_unique<Engine::Scene>();
        scene->render = false;
        scene->CreateObject("event.system")->AddComponent<Engine::EventSystem>();
        SceneContext context{.scene = *scene};
        context.uiCanvas = scene->CreateUIObject("ui.canvas");
        context.uiCanvas->AddComponent<Engine::Canvas>();
        context.topCanvas = scene->CreateUIObject("ui.top");
        context.topCanvas->AddComponent<Engine::Canvas>();
        BuildLabScene(context);
        Managers::LevelManager::Initialize();
        for (Screens::Screen* screen : context.app.screens) screen->Subscribe();
        Managers::StatesManager::ChangeState(State::Creator);
        mainBottle = scene->Find("ui.canvas/bottle.select/creator.part/main.bottle")
                         ->GetComponent<Entities::MainBottle>();
        // Hold the happy bottle until it pours.
        auto* button = scene->Find("ui.canvas/bottle.select/creator.part/bottles/button.cute")
                           ->GetComponent<Tavorin::Button>();
        Engine::PointerEventData press;
        button->OnPointerDown(press);
        for (int i = 0; i < 60; ++i) scene->Tick(Engine::Time::kFixedStep);
    }

    ~Laboratory() {
        scene.reset();
        Managers::LevelManager::ResetForTests();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    void Frame() {
        Engine::LayeredLiquid& liquid = *mainBottle->liquid;
        if (liquid.level() > 0.7f && !liquid.layers.empty()) {
            liquid.layers.back().amount -= 0.5f;
            liquid.UpdateLayers();
        }
        scene->Tick(Engine::Time::kFixedStep);
    }
};

void BM_LabFrame(benchmark::State& state) {
    Laboratory lab;
    for (auto _ : state) lab.Frame();
    if (!lab.mainBottle->canIncrease) state.SkipWithError("the main bottle stopped filling");
}
BENCHMARK(BM_LabFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
