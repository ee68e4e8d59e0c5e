#pragma once
// What the main scene hands to each subsystem's scene builder. A builder lives in
// src/<subsystem>/<Subsystem>Scene.cpp, is declared in its <Subsystem>Scene.h as
//
//     void BuildRoomScene(SceneContext& context);
//
// and is called from app/MainScene.cpp. It creates its objects under the canvases below, appends
// its screens to `app.screens` (they subscribe in list order, which is also the order in which
// they react to each state change) and fills the references of `app` it owns (sounds, adManager,
// roomView, ...). ApplicationManager is created from `app` after every builder has run, because
// start-up runs as soon as it is added.
//
// A screen's settings button is any object named "button.settings" with a Button: once every
// builder has run, BindSettingsButtons (src/settings/SettingsScene.h) makes each of them open the
// one settings popup. The screen's own click handler only reports the tap.
#include "src/core/ApplicationManager.h"

namespace Engine {
class Scene;
class GameObject;
}  // namespace Engine

namespace Tavorin {

class Node;
namespace Screens {
class AnimalBookPopup;
}
namespace Managers {
class MergeManager;
}

struct SceneContext {
    Engine::Scene& scene;

    // From the command line.
    bool isSandbox = false;  // --sandbox: the testing switch (copied into app.isSandbox)
    bool isDev = false;      // --dev: development switches take effect
    bool offline = false;    // --offline: no network calls

    // "main.camera", tagged MainCamera.
    Engine::GameObject* camera = nullptr;
    // "ui.canvas": the screens, one child object per screen ("ui.canvas/room").
    Engine::GameObject* uiCanvas = nullptr;
    // "ui.top": popups and overlays drawn above every screen.
    Engine::GameObject* topCanvas = nullptr;

    // The rate, daily-reward and task popups (collection); the room opens them.
    Node* ratePopup = nullptr;
    Node* popupDaily = nullptr;
    Node* popupTasks = nullptr;
    // The animal book (collection); the room's book button opens it.
    Screens::AnimalBookPopup* animalBook = nullptr;
    // The merge stage (merge); the development cheats play it.
    Managers::MergeManager* mergeManager = nullptr;

    // The references of ApplicationManager, completed by the builders.
    Managers::ApplicationManager::Refs app{};
};

}  // namespace Tavorin
