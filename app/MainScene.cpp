#include "app/MainScene.h"

#include "engine/core/Scene.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "src/core/ApplicationManager.h"
#include "src/core/LoadingRotation.h"
#include "src/core/LoadingScreen.h"
#include "src/core/SceneContext.h"
#include "src/core/StatesManager.h"
#include "src/core/Strings.h"
#include "src/core/Button.h"
#include "src/core/UiBuilder.h"

// Subsystem scene builders: include each subsystem's <Subsystem>Scene.h here.
#include "src/ads/AdsScene.h"
#include "src/collection/CollectionScene.h"
#include "src/devtools/DevToolsScene.h"
#include "src/lab/LabScene.h"
#include "src/merge/MergeScene.h"
#include "src/minigame/MiniGameScene.h"
#include "src/progress/ProgressScene.h"
#include "src/room/RoomScene.h"
#include "src/settings/SettingsScene.h"
#include "src/studio/StudioScene.h"
#include "src/tutorial/TutorialScene.h"

namespace Tavorin::App {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

namespace {

GameObject* CreateCanvas(Engine::Scene& scene, const char* name, int sortingOrder) {
    GameObject* object = scene.CreateUIObject(name);
    object->AddComponent<Engine::Canvas>()->sortingOrder = sortingOrder;
    return object;
}

// "ui.loading": its own canvas above everything, so nothing shows through it while the game
// comes up. Built inactive: start-up shows it, which starts the bar.
Screens::LoadingScreen* BuildLoadingScreen(Engine::Scene& scene) {
    UiBuilder b{scene};
    GameObject* root = scene.CreateUIObject("ui.loading");
    root->SetActive(false);
    root->AddComponent<Engine::Canvas>()->sortingOrder = 100;

    b.Picture(b.Stretched("background", root), UiBuilder::LabBackground(), Color::white(), true);

    GameObject* icon = b.Object("icon", root, {0.5f, 0.5f}, {0, 140}, {240, 240});
    b.Picture(icon, "emoji:1F9EA", Color::white(), true);
    icon->AddComponent<Entities::LoadingRotation>();

    GameObject* text = b.Object("text", root, {0.5f, 0.5f}, {0, -70}, {600, 70});
    b.Words(text, "", 44, true, Palette::kText, Engine::TextAnchor::MiddleCenter, true);
    auto* loadingText = text->AddComponent<Text>();

    constexpr int kBarWidth = 520, kBarHeight = 36;
    GameObject* bar = b.Object("bar", root, {0.5f, 0.5f}, {0, -160}, {kBarWidth, kBarHeight});
    const Engine::Sprite* pill = UiBuilder::Pill({kBarWidth, kBarHeight});
    b.Picture(bar, pill, Color::white(), true);
    GameObject* fill = b.Stretched("fill", bar);
    Engine::Image* fillImage = b.Picture(fill, pill, Palette::kProgress, true);
    fillImage->type = Engine::Image::Type::Filled;
    fillImage->fillMethod = Engine::Image::FillMethod::Horizontal;
    fillImage->fillOrigin = Engine::Image::OriginLeft;

    auto* screen = root->AddComponent<Screens::LoadingScreen>();
    screen->progress = fill->AddComponent<Node>();
    screen->loadingText = loadingText;
    return screen;
}

}  // namespace

void BuildMainScene(Engine::Scene& scene, const Options& options) {
    SceneContext context{
        .scene = scene, .isSandbox = options.sandbox, .isDev = options.dev, .offline = options.offline};
    context.app.isSandbox = options.sandbox;

    context.camera = scene.CreateObject("main.camera");
    context.camera->tag = "MainCamera";
    context.camera->AddComponent<Engine::Camera>()->backgroundColor = Palette::kLabTop;
    scene.CreateObject("event.system")->AddComponent<Engine::EventSystem>();
    scene.CreateObject("localization")
        ->AddComponent<Strings>(std::vector<std::string>{"English", "French", "German"});

    context.uiCanvas = CreateCanvas(scene, "ui.canvas", 0);
    context.topCanvas = CreateCanvas(scene, "ui.top", 10);
    context.app.loadingScreen = BuildLoadingScreen(scene);

    // Subsystem builders, in the order their screens subscribe.
    BuildSettingsScene(context);    // sound player, settings
    BuildAdsScene(context);         // outside services, ad pacing, ad mediation wrapper
    BuildProgressScene(context);    // currency bar, energy revival
    BuildLabScene(context);         // laboratory
    BuildMergeScene(context);       // merge stage, completion screen
    BuildCollectionScene(context);  // rate popup, before the room that opens it
    BuildRoomScene(context);        // garden, camera, room screen
    BuildStudioScene(context);      // with --dev: the highlight overlay's demo
    BuildMiniGameScene(context);    // mini-game board and its screen
    BuildTutorialScene(context);    // guided tutorial: arrows in the laboratory, masks under the hints
    BuildDevToolsScene(context);    // development screen (listens with --dev), cheats

    // Once every screen is built: every "button.settings" of any screen opens the settings popup.
    BindSettingsButtons(context);

    // Last: start-up runs as soon as the manager is added, with every reference in place.
    scene.CreateObject("application")->AddComponent<Managers::ApplicationManager>(std::move(context.app));
}

std::string CurrentStateName() {
    return std::string(Managers::StatesManager::StateName(Managers::StatesManager::currentState));
}

}  // namespace Tavorin::App
