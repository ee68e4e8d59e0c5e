#pragma once
// The base of garden tests: the whole main scene for a returning player whose garden holds the
// given list, started offline and run until the room is entered, with the touch helpers that
// reach the garden through the real input path.
#include <string>

#include "app/MainScene.h"
#include "engine/core/Transform.h"
#include "engine/input/RawInput.h"
#include "engine/input/TouchComponents.h"
#include "engine/render/Camera.h"
#include "src/room/Animal.h"
#include "src/room/AnimalArea.h"
#include "src/room/MainCamera.h"
#include "src/room/Room.h"
#include "src/room/RoomView.h"
#include "support/GameFixture.h"

namespace Tavorin::Testing {

class RoomFixture : public GameFixture {
protected:
    // Writes the garden's list, builds the scene and runs until the first state is entered.
    void Build(const std::string& garden, int level = 4) {
        if (!garden.empty()) folder.Write("game_game_data.txt", garden);
        Engine::Prefs::SetInt("current_level", level);
        App::Options options;
        options.offline = true;
        App::BuildMainScene(*scene, options);
        for (int f = 0; f < 600 && Managers::StatesManager::currentState == State::None; ++f) RunFrames(1);
    }
    // Builds, then runs until the loading screen is gone.
    void Start(const std::string& garden, int level = 4) {
        Build(garden, level);
        // Touches reach the garden once the loading screen is gone.
        for (int f = 0; f < 600 && Active("ui.loading"); ++f) RunFrames(1);
        RunFrames(2);
        view =  Entities::RoomView::instance;
        room = scene->Find("ui.canvas/room")->GetComponent<Screens::Room>();
        camera = scene->Find("main.camera")->GetComponent<Entities::MainCamera>();
    }

    Entities::Animal* AnimalAt(size_t i) const { return view->AnimalAt(i); }
    bool Active(const char* path) const {
        Engine::GameObject* o = scene->Find(path);
        return o && o->activeInHierarchy();
    }
    Engine::Vector3 CameraPosition() const { return camera->transform()->position(); }

    // Where the animal's picture is on the screen.
    Engine::Vector2 ScreenPointOf(const Entities::Animal* animal) const {
        const Engine::Vector3 centre = animal->transform()->position() + Engine::Vector3{0, 0.65f, 0};
        const Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(centre);
        return {p.x, p.y};
    }
    // A finger down at `from`, moved to `to` over `seconds`, then lifted.
    void Touch(Engine::Vector2 from, Engine::Vector2 to, float seconds) {
        Engine::RawInput::PushPointer({1, Engine::PointerPhase::Down, from});
        RunFrames(1);
        const int frames = std::max(1, static_cast<int>(seconds / Engine::Time::kFixedStep));
        for (int f = 1; f <= frames; ++f) {
            const float t = static_cast<float>(f) / frames;
            Engine::RawInput::PushPointer({1, Engine::PointerPhase::Move, from + (to - from) * t});
            RunFrames(1);
        }
        Engine::RawInput::PushPointer({1, Engine::PointerPhase::Up, to});
        RunFrames(1);
    }
    // A tap at the centre of the interface object at `path`, through the event system.
    void Click(const std::string& path) {
        Engine::GameObject* object = scene->Find(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_TRUE(object->activeInHierarchy()) << path;
        const Engine::Vector2 p = Engine::Canvas::ScreenPointOf(object->rectTransform());
        Engine::RawInput::PushPointer({1, Engine::PointerPhase::Down, {p.x, p.y}});
        RunFrames(1);
        Engine::RawInput::PushPointer({1, Engine::PointerPhase::Up, {p.x, p.y}});
        // Popups that open pop in before the next touch.
        RunFrames(20);
    }
    void Tap(const Entities::Animal* animal) {
        const Engine::Vector2 p = ScreenPointOf(animal);
        Touch(p, p, 0.05f);
    }

    Entities::RoomView* view = nullptr;
    Screens::Room* room = nullptr;
    Entities::MainCamera* camera = nullptr;
};

}  // namespace Tavorin::Testing
