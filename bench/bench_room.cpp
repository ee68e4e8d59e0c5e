// One frame of a full garden: 24 animals in their areas, every decor item shown, the camera
// dragged back and forth across the garden by a finger, with the room screen, the food panel,
// its timers and every animal's idle animation live, by day (0) and by night (1: the lamps' glows
// turning to the camera, the fireflies flying). Every component, routine and tween runs; nothing
// is drawn.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "app/MainScene.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/RawInput.h"
#include "engine/prefs/Prefs.h"
#include "engine/storage/Storage.h"
#include "engine/ui/ScrollList.h"
#include "src/collection/AnimalBookPopup.h"
#include "src/core/Events.h"
#include "src/core/StatesManager.h"
#include "src/progress/DataManager.h"
#include "src/room/AnimalArea.h"
#include "src/room/Animal.h"
#include "src/room/DecorItem.h"
#include "src/room/RoomView.h"

namespace {

using namespace Tavorin;
using Engine::GameObject;

struct Garden {
    std::unique_ptr<Engine::Scene> scene;
    float t = 0;

    Garden(int animals, bool night) {
        char pattern[] = "/tmp/tavorin-bench-XXXXXX";
        Engine::Storage::SetDataPath(mkdtemp(pattern));
        Engine::Assets::SetRoot(TAVORIN_SOURCE_DIR "/assets");
        Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
        Engine::Time::fixedStep = true;
        Engine::RawInput::SetScreenSize({750, 1334});
        Engine::Prefs::SetInt("current_level", 3);
        Engine::Prefs::SetString("DayNightValue", night ? "Night" : "Day");
        scene = std::make_unique<Engine::Scene>();
        scene->render = false;
        App::Options options;
        options.offline = true;
        App::BuildMainScene(*scene, options);
        for (int f = 0; f < 600 && Managers::StatesManager::currentState == State::None; ++f) Tick();
        // Touches reach the garden once the loading screen is gone.
        for (int f = 0; f < 600 && scene->Find("ui.loading")->activeSelf(); ++f) Tick();

        Entities::RoomView* view = Entities::RoomView::instance;
        // More places than the garden has, beside it, so that every animal stands.
        for (size_t i = view->animalAreas.size(); i < static_cast<size_t>(animals); ++i) {
            GameObject* o = scene->CreateObject("area.extra." + std::to_string(i), view->gameObject());
            o->transform()->SetLocalPosition({-4.5f + 0.8f * (i % 12), 0, 9.0f + static_cast<float>(i / 12)});
            view->animalAreas.push_back(o->AddComponent<Entities::AnimalArea>());
        }
        Managers::DataManager::mergedAnimals.clear();
        const char* names[] = {"Puppy", "Bunny", "Piglet", "Lamb", "Calf", "Manx kitty"};
        for (int i = 0; i < animals; ++i) Managers::DataManager::mergedAnimals.push_back(names[i % 6]);
        for (Entities::DecorItem* item : view->decorItems) item->Unlock();
        // Entering the room again places the new slots and shows the decor; the laboratory, left
        // without its own back button, is put away by hand.
        Managers::StatesManager::ChangeState(State::Creator);
        Managers::StatesManager::ChangeState(State::Room);
        scene->Find("ui.canvas/bottle.select")->SetActive(false);
        for (int f = 0; f < 180; ++f) Tick();
        Engine::RawInput::PushPointer({1, Engine::PointerPhase::Down, {375, 600}});
        Tick();
    }
    ~Garden() {
        Engine::RawInput::PushPointer({1, Engine::PointerPhase::Up, {375, 600}});
        Tick();
        scene.reset();
        Engine::Log::SetSink(nullptr);
    }
    void Tick() { scene->Tick(Engine::Time::kFixedStep); }
    // The finger sweeps the garden left and right.
    void DragFrame() {
        t += Engine::Time::kFixedStep;
        Engine::RawInput::PushPointer({1, Engine::PointerPhase::Move, {375 + 250 * std::sin(t * 2), 600}});
        Tick();
    }
};

void BM_RoomFrame(benchmark::State& state) {
    Garden garden(static_cast<int>(state.range(0)), state.range(1) == 1);
    const Engine::Transform* camera = garden.scene->Find("main.camera")->transform();
    float minX = camera->position().x, maxX = minX;
    for (auto _ : state) {
        garden.DragFrame();
        minX = std::min(minX, camera->position().x);
        maxX = std::max(maxX, camera->position().x);
    }
    // What the frames held: the animals standing and how far the camera travelled.
    int standing = 0;
    for (size_t i = 0; i < Entities::RoomView::instance->createdAnimals.size(); ++i)
        standing += Entities::RoomView::instance->AnimalAt(i) != nullptr;
    state.counters["animals"] = standing;
    state.counters["cameraTravel"] = maxX - minX;
}
BENCHMARK(BM_RoomFrame)->Args({24, 0})->Args({24, 1})->Unit(benchmark::kMicrosecond);

// The animal book refilling the rows in view after a merge or a collect, over the same garden:
// each row counts its animal's copies in the garden list and takes its pictures again.
void BM_AnimalBookReload(benchmark::State& state) {
    Garden garden(24, false);
    auto* book = garden.scene->Find("ui.canvas/popup.animals.book")->GetComponent<Screens::AnimalBookPopup>();
    book->Show();
    garden.Tick();
    for (auto _ : state) Events::OnReloadAnimalBook();
    int rows = 0;
    for (int i = 0; i < book->scroller->CellCount(); ++i) rows += book->scroller->CellAt(i) != nullptr;
    state.counters["rowsInView"] = rows;
}
BENCHMARK(BM_AnimalBookReload)->Unit(benchmark::kMicrosecond);

}  // namespace
