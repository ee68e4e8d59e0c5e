// One frame of a busy merge stage: 64 cells in the dish, one of them held and dragged round in
// circles through the others, with the stage's screen, effects and timers live. Physics, every
// component, routine and tween run; nothing is drawn.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Canvas.h"
#include "src/core/SceneContext.h"
#include "src/lab/LevelManager.h"
#include "src/lab/MergeNode.h"
#include "src/merge/MergeManager.h"
#include "src/merge/MergeScene.h"
#include "src/merge/MergeScreen.h"
#include "src/merge/Mergeable.h"

namespace {

using namespace Tavorin;
using Engine::GameObject;

// Length of the merge tree. The loop that registers the prefabs and the one that lists them in the
// level both use it, which keeps their names matched.
constexpr int kStages = 4;

// Owns a temporary data folder and a live merge stage. The constructor does the whole setup,
// settling ticks included, so a benchmark has only Frame() to time.
struct MergeStage {
    std::string folder;
    std::unique_ptr<Engine::Scene> scene;
    Managers::MergeManager* manager = nullptr;
    Entities::Mergeable* held = nullptr;

    explicit MergeStage(int cells) {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/tavorin-bench-XXXXXX";
        folder = mkdtemp(pattern);
        Engine::Storage::SetDataPath(folder);
        Engine::Time::fixedStep = true;
        // The index is captured by value because a factory can run after the loop has ended. Sizes
        // grow with the stage: 0.32, 0.36, 0.40 and 0.44.
        for (int i = 0; i < kStages; ++i)
            Engine::Prefabs::Register(
                "bench.stage." + std::to_string(i), [i](Engine::Scene& s, GameObject* parent) {
                    GameObject* model = s.CreateObject("model", parent);
                    model->AddComponent<Entities::MergeNode>()->size = 0.32f + 0.04f * i;
                    return model;
                });
        Engine::Prefabs::Register("bench.growth", [](Engine::Scene& s, GameObject* parent) {
            return s.CreateObject("growth", parent);
        });
        Data::LevelData level;
        level.name = "Bench";
        level.animGrowth = level.animGrowthNew = "bench.growth";
        for (int i = 0; i < kStages; ++i)
            level.mergeTree.models.push_back("bench.stage." + std::to_string(i));
        Data::FormulaData formula;
        formula.name = "Bench";
        Managers::LevelManager::Load({level}, {formula});
        // Selects the level loaded just above by its name, so the two strings must stay equal.
        Managers::LevelManager::currentLevelName = "Bench";

        scene = std::make_unique<Engine::Scene>();
        scene->render = false;
        GameObject* camera = scene->CreateObject("main.camera");
        camera->tag = "MainCamera";
        camera->AddComponent<Engine::Camera>();
        scene->CreateObject("event.system")->AddComponent<Engine::EventSystem>();
        SceneContext context{.scene = *scene};
        context.camera = camera;
        context.uiCanvas = scene->CreateUIObject("ui.canvas");
        context.uiCanvas->AddComponent<Engine::Canvas>();
        context.topCanvas = scene->CreateUIObject("ui.top");
        context.topCanvas->AddComponent<Engine::Canvas>();
        BuildMergeScene(context);
        for (Screens::Screen* screen : context.app.screens) screen->Subscribe();
        manager = scene->Find("merge.stage/manager")->GetComponent<Managers::MergeManager>();
        scene->Find("merge.stage")->SetActive(true);
        scene->Find("ui.canvas/merge")->SetActive(true);
        manager->Activate();

        // A stage-2 cell among stage-0 cells: it pushes them about without ever merging.
        manager->itemsPerIteration = cells - 2;
        manager->CreateCell(false);
        manager->OnNewCellCreated({0, 0, 0}, 1);
        // Relies on the newest cell being last in the list, so nothing may create another cell
        // between the call above and this line.
        held = manager->mergeables.back().Get();
        for (int i = 0; i < 120; ++i) scene->Tick(Engine::Time::kFixedStep);  // the crowd settles
        // Selected after the settling ticks, so the drag starts with the first measured frame.
        held->OnSelected();
    }

    ~MergeStage() {
        // Reset by hand because members are destroyed only after this body has run, when the
        // folder would already be gone.
        scene.reset();
        Engine::Storage::SetDataPath({});
        std::filesystem::remove_all(folder);
    }

    void Frame() {
        const double t = Engine::Time::time;
        // The centre is given in the parent's space, but the radii are added in world units: 1.8
        // across and 3.0 up. At 1.6 radians per second one lap takes about 3.9 seconds of engine
        // time.
        const Engine::Vector3 centre = held->transform()->parent()->TransformPoint({0, 0.7f, 0});
        // The target is set before the tick, so that this frame's physics can act on it.
        held->rBody->MovePosition({centre.x + 1.8f * static_cast<float>(std::cos(t * 1.6)),
                                   centre.y + 3.0f * static_cast<float>(std::sin(t * 1.6))});
        scene->Tick(Engine::Time::kFixedStep);
    }
};

void BM_MergeFrame(benchmark::State& state) {
    MergeStage stage(static_cast<int>(state.range(0)));
    for (auto _ : state) stage.Frame();
    // Read after the last frame: a figure other than the requested number shows that the crowd
    // changed.
    state.counters["cells"] = static_cast<double>(stage.manager->mergeables.size());
}
BENCHMARK(BM_MergeFrame)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
