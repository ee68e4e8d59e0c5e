/*
 * Assembles the development screen's object tree and wires its components through plain pointers
 * and click handlers. The context must already hold the canvas, the run mode, the board maker and
 * the merge manager, since they are copied from it here. BuildCell is handed over as a template
 * and runs later, when the list needs a row. The finished screen joins the application's screens
 * in every run, while the cheat object is added only in a development run.
 */
#include "src/devtools/DevToolsScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/ScrollList.h"
#include "src/core/Button.h"
#include "src/core/SceneContext.h"
#include "src/core/Strings.h"
#include "src/core/UIShow.h"
#include "src/core/UiBuilder.h"
#include "src/devtools/Cheat.h"
#include "src/devtools/DevelopmentScreen.h"
#include "src/devtools/MiniGameItemDev.h"
#include "src/devtools/Test.h"
#include "src/devtools/TestAd.h"

namespace Tavorin {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

constexpr Vector2 kPanelSize{660, 1080};
// With rows of 200 and a spacing of 10, a height of 500 shows two rows and 80 units of the third,
// a hint that the list scrolls.
constexpr Vector2 kListSize{600, 500};
constexpr Vector2 kToggleSize{180, Layout::kTouch};

// A row of the board list: the table's name and index, and its play button.
GameObject* BuildCell(Engine::Scene& scene, GameObject* parent) {
    // Makes its own builder, since the template is called with just a scene and a parent, after
    // the builder of BuildScreen is gone.
    UiBuilder b{scene};
    // The row is 580 wide and as high as the size DevelopmentScreen reports to the list; the two
    // must stay equal or rows overlap. The card inside is 560x170, leaving 10 units at the sides
    // and 15 above and below.
    GameObject* cell = b.Object("board", parent, {0.5f, 1}, {0, 0}, {kListSize.x - 20, Development::DevelopmentScreen::kCellSize});
    b.Panel("card", cell, {0.5f, 0.5f}, {0, 0}, {kListSize.x - 40, 170});
    // The pivot is at the left edge, so the name spans 40 to 340. The button is centred at 580 -
    // 130 = 450 and spans 350 to 550, leaving a gap of 10.
    GameObject* name = b.Object("text", cell, {0, 0.5f}, {40, 0}, {300, 120}, {0, 0.5f});
    // Empty for now: the screen hands the table's name to the item when the row is shown. The
    // item's screen pointer is set there too.
    b.Words(name, "", Layout::kBodyText, true, Palette::kText, Engine::TextAnchor::MiddleLeft);
    auto* item = cell->AddComponent<Development::MiniGameItemDev>();
    item->animalName = name->AddComponent<Text>();
    item->unlockButton = b.TextButton(b.Object("button.play", cell, {1, 0.5f}, {-130, 0}, {200, Layout::kTouch}),
                                      Strings::Get("PLAY"), 34, Palette::kMain);
    item->unlockButton->pointerClick.Add([item] { item->StartGame(); });
    return cell;
}

Development::DevelopmentScreen* BuildScreen(UiBuilder& b, SceneContext& context) {
    GameObject* root = b.Stretched("development", context.topCanvas);
    // Hidden before anything is added, so the components and the pointers between them are in
    // place before the screen first opens.
    root->SetActive(false);
    // The dimmer takes touches, which keeps them from whatever lies under the open screen.
    b.Picture(root, "white-square", Palette::kDimmer, true);
    auto* screen = root->AddComponent<Development::DevelopmentScreen>();
    screen->developmentBuild = context.isDev;
    screen->boardGameCreator = context.app.boardGameCreator;
    screen->miniCellViewTemplate = BuildCell;
    screen->cellViewTemplate = BuildCell;

    GameObject* panel = b.Panel("panel", root, {0.5f, 0.5f}, {0, 0}, kPanelSize);
    panel->AddComponent<UIAnimation::Scripts::UIShow>();
    GameObject* strip = b.Object("title", panel, {0.5f, 1}, {0, -60}, {kPanelSize.x, 120});
    b.Picture(strip, UiBuilder::RoundedSprite(Palette::kTitleStrip));
    b.Words(b.Object("text", strip, {0.5f, 0.5f}, {0, 0}, {kPanelSize.x - 60, 100}), Strings::Get("DEV_TITLE"),
            Layout::kTitleText, true, Palette::kButtonText);

    b.Words(b.Object("ads.off.text", panel, {0.5f, 1}, {-90, -190}, {380, 90}), Strings::Get("DEV_ADS_OFF"), 36, true,
            Palette::kText, Engine::TextAnchor::MiddleLeft);
    GameObject* adsOff = b.Object("ads.off", panel, {0.5f, 1}, {200, -190}, kToggleSize);
    // The pill takes the touches and the knob does not, so a tap on the knob also works the
    // switch.
    b.Picture(adsOff, UiBuilder::Pill(kToggleSize), Color::white(), true);
    GameObject* knob = b.Object("knob", adsOff, {0.5f, 0.5f}, {0, 0}, {84, 84});
    b.Picture(knob, "circle");
    auto* toggle = adsOff->AddComponent<Development::DisableAdTonggle>();
    toggle->stateImage = b.PressButton(adsOff, 0.95);
    toggle->circleImage = knob->AddComponent<Node>();
    // The switch reports its changes through this pointer; without it they would not be stored.
    toggle->screen = screen;
    screen->disableAd = toggle;

    b.Words(b.Object("boards", panel, {0.5f, 1}, {-150, -280}, {kListSize.x / 2, 60}), Strings::Get("DEV_BOARDS"), 32, true,
            Palette::kSubtleText, Engine::TextAnchor::MiddleLeft);
    // The pivot is on the top edge, so the list runs from 320 to 820 below the panel's top,
    // leaving 260 of the 1080 for the two buttons.
    GameObject* list = b.Object("list", panel, {0.5f, 1}, {0, -320}, kListSize, {0.5f, 1});
    // The background takes touches, so a drag that begins between two rows still lands on the
    // list.
    b.Picture(list, UiBuilder::RoundedSprite(Palette::kWell), Color::white(), true);
    screen->scroller = list->AddComponent<Engine::ScrollList>();
    screen->scroller->spacing = 10;

    auto* testAd = root->AddComponent<Development::TestAd>();
    b.TextButton(b.Object("button.random", panel, {0.5f, 0}, {0, 180}, {420, Layout::kTouch}),
                 Strings::Get("DEV_RANDOM"), 34, Palette::kSecondary)
        ->pointerClick.Add([testAd] { testAd->RandomNumber(); });
    b.TextButton(b.Object("button.close", panel, {0.5f, 0}, {0, 70}, {420, Layout::kTouch}), Strings::Get("CLOSE"), 36,
                 Palette::kMain)
        ->pointerClick.Add([screen] { screen->Deactivate(); });

    // Test's picture hops along the list's caption row.
    GameObject* move = b.Object("test.move", panel, {0.5f, 1}, {150, -280}, {56, 56});
    b.Picture(move, "emoji:2728");
    // Has no picture: it only marks a place 120 units to the right of the moving one, at the same
    // height.
    GameObject* target = b.Object("test.target", panel, {0.5f, 1}, {270, -280}, {56, 56});
    auto* test = root->AddComponent<Development::Test>();
    test->moveNode = move->AddComponent<Node>();
    test->desNode = target->AddComponent<Node>();
    return screen;
}

}  // namespace

void BuildDevToolsScene(SceneContext& context) {
    UiBuilder b{context.scene};
    context.app.screens.push_back(BuildScreen(b, context));
    if (!context.isDev) return;
    // Created apart from the screen's tree, so its keys work while the screen is hidden.
    auto* cheat = context.scene.CreateObject("dev.cheat")->AddComponent<Development::Cheat>();
    // May be null: auto-merge then refuses to start, while the coin key still works.
    cheat->mergeManager = context.mergeManager;
}

}  // namespace Tavorin
