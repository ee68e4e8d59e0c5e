/*
 * Builds the mini-game's objects in code. BuildMiniGameScene makes the creator and the hidden
 * screen at once, but hands BuildBoard over as a factory, so the board comes into being when that
 * factory is called. BuildBoard lays out the grid, tiles, character, sounds and level bar, and
 * gives Board further factories for items, effects and the tutorial. World pictures are layered by
 * sortingOrder, from -20 for the background to 99 for the win pictures. The same grid constants
 * place the tiles and set up the BoardGenerator, which keeps items and tiles aligned.
 */
#include "src/minigame/MiniGameScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "src/core/Button.h"
#include "src/core/Palette.h"
#include "src/core/SceneContext.h"
#include "src/core/Strings.h"
#include "src/core/UiBuilder.h"
#include "src/minigame/Board.h"
#include "src/minigame/BoardGameCreator.h"
#include "src/minigame/BoardGameScreen.h"
#include "src/minigame/BoardGenerator.h"
#include "src/minigame/DragHandler.h"
#include "src/minigame/ItemDisplay.h"
#include "src/minigame/LevelNode.h"
#include "src/minigame/MiniGameManager.h"
#include "src/minigame/SkeletalPlayAnimation.h"
#include "src/minigame/TutorialSystem.h"
#include "src/settings/SoundLibrary.h"

namespace Tavorin {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;
using MiniGame::Scripts::Board;

namespace {

constexpr const char* kCharacterSkeleton = "board_character";
constexpr const char* kCharacterSprite = "emoji:1F989";

// The board in world units: cells of one unit, the grid a little below the centre, leaving the
// top for the level bar and the bottom for the character.
constexpr Vector2 kGridSize{7, 9};
// Centre of cell (0, 0). Seven columns run from x = -3 to 3, so the grid is centred across; nine
// rows run from y = -4.2 to 3.8, which puts its middle at -0.2.
constexpr Vector2 kGridOffset{-3, -4.2f};
// The frame is 9.4 high around y = -0.2 and ends at -4.9; a character 1.7 high centred here has
// its top at -5.75 + 0.85 = -4.9, just touching it. Moving the grid or resizing either one means
// adjusting this too.
constexpr Vector3 kCharacterPosition{-2.6f, -5.75f, 0};
constexpr float kItemRadius = 0.1f;

// A one-shot sparkle in the world that removes itself once played out.
class BoardEffect : public Engine::Component {
public:
    void Start() override {
        if (auto* particles = GetComponent<Engine::ParticleSystem>()) particles->Play();
    }
    // Polls for the end of the burst that Start set off. An object without a particle system is
    // destroyed as well, since nothing on it could ever finish.
    void Update() override {
        auto* particles = GetComponent<Engine::ParticleSystem>();
        if (!particles || !particles->IsAlive()) scene()->Destroy(gameObject());
    }
};

// The warm frame under the tiles, drawn for its own size so its corners stay round.
const Engine::Sprite* Frame(Vector2 size) {
    constexpr float kPixelsPerUnit = 40, kRadius = 18;
    const int w = static_cast<int>(size.x * kPixelsPerUnit), h = static_cast<int>(size.y * kPixelsPerUnit);
    return Engine::Sprites::Generate("minigame-frame", w, h, [=](int x, int y) {
        // Distance past the straight part of each side, zero in the middle. Subtracting its length
        // from the radius gives the depth inside the rounded outline, and the clamp turns the last
        // pixel into a soft edge. For a width of 296, pixel x = 0 halfway up gives 147.5 - 130 =
        // 17.5, so depth 0.5 and half alpha; the corner pixel gives 17.5 both ways, length 24.7,
        // and is fully transparent.
        const float dx = std::max(std::fabs(x + 0.5f - w / 2.0f) - (w / 2.0f - kRadius), 0.0f);
        const float dy = std::max(std::fabs(y + 0.5f - h / 2.0f) - (h / 2.0f - kRadius), 0.0f);
        const float inside = kRadius - std::hypot(dx, dy);
        return Palette::kBoardFrame.WithAlpha(std::clamp(inside, 0.0f, 1.0f));
    });
}

void RegisterCharacter() {
    // BuildBoard comes through here for each board it makes, while the skeleton is registered
    // under a global name, so later calls find it and leave.
    if (Engine::SkeletonData::Find(kCharacterSkeleton)) return;
    // The clip names are a contract: SkeletalPlayAnimation asks for "walk" by default, so renaming
    // it here alone would lose the walk-in. Its offset runs from x = -3 at t = 0 to 0 at t = 1,
    // ending at the character's resting place. The sine makes three full periods and its absolute
    // value turns them into six hops of up to 0.25.
    Engine::SkeletonData::Register(
        kCharacterSkeleton,
        {{"walk", 1.0f,
          [](Engine::SkeletonPose& pose, float t) {
              // Walks in from the left edge, bobbing with each step.
              pose.Move("", {(t - 1) * 3.0f, std::fabs(std::sin(t * 6.2832f * 3)) * 0.25f, 0});
          }},
         {"idle", 1.6f, [](Engine::SkeletonPose& pose, float t) {
              // Only the height changes, between 0.96 and 1.04, which reads as breathing.
              pose.Scale("", Vector3{1, 1 + 0.04f * std::sin(t * 6.2832f), 1});
          }}});
}

// Returns the renderer rather than the object, so callers can go on to place it through
// transform(); until then it sits wherever a new child of the parent starts.
Engine::SpriteRenderer* WorldPicture(Engine::Scene& scene, const std::string& name, GameObject* parent,
                                     const Engine::Sprite* sprite, Vector2 size, int order,
                                     Color color = Color::white()) {
    GameObject* object = scene.CreateObject(name, parent);
    auto* view = object->AddComponent<Engine::SpriteRenderer>();
    view->sprite = sprite;
    view->color = color;
    view->SetSize(size);
    view->sortingOrder = order;
    return view;
}

// Sets no position, so the caller places the effect. BoardEffect both starts the particles and
// destroys the object, which is why nothing needs to keep track of it afterwards.
GameObject* MakeEffect(Engine::Scene& scene, GameObject* parent) {
    GameObject* object = scene.CreateObject("effect", parent);
    auto* particles = object->AddComponent<Engine::ParticleSystem>();
    particles->sprite = Engine::Sprites::Get("emoji:2728");
    particles->burstCount = 8;
    particles->startSize = 0.45f;
    particles->startSizeRange = {0.7f, 1.2f};
    particles->startSpeed = {1.5f, 3.0f};
    particles->lifetime = 0.6f;
    particles->duration = 0;
    object->AddComponent<BoardEffect>();
    return object;
}

// Despite the name it draws no words, just two pictures. Each is 1.6 wide and centred 1.4 from the
// middle, so they cover 0.6 to 2.2 on either side and leave a gap of 1.2 between them.
GameObject* MakeWinText(Engine::Scene& scene, GameObject* parent) {
    GameObject* object = scene.CreateObject("win.text", parent);
    WorldPicture(scene, "left", object, Engine::Sprites::Get("emoji:1F389"), {1.6f, 1.6f}, 99)
        ->transform()
        ->SetLocalPosition({-1.4f, 0, 0});
    WorldPicture(scene, "right", object, Engine::Sprites::Get("emoji:1F38A"), {1.6f, 1.6f}, 99)
        ->transform()
        ->SetLocalPosition({1.4f, 0, 0});
    return object;
}

// Loops and carries no BoardEffect, so unlike the merge sparkle it never removes itself and stays
// until it or its parent is destroyed. Its glow has order 97, over the items' hand at 90 and under
// the win pictures at 99.
GameObject* MakeGrowEffect(Engine::Scene& scene, GameObject* parent) {
    GameObject* object = scene.CreateObject("grow.effect", parent);
    object->transform()->SetLocalPosition({0, 0, 0.02f});
    WorldPicture(scene, "glow", object, Engine::Sprites::Get("circle"), {3.4f, 3.4f}, 97,
                 Palette::kFormulaGlow.WithAlpha(0.55f));
    auto* sparkle = object->AddComponent<Engine::ParticleSystem>();
    sparkle->sprite = Engine::Sprites::Get("emoji:2728");
    sparkle->loop = true;
    sparkle->playOnAwake = true;
    sparkle->burstCount = 2;
    sparkle->startSize = 0.5f;
    sparkle->startSpeed = {1, 2};
    sparkle->lifetime = 1;
    return object;
}

GameObject* MakeTutorial(Engine::Scene& scene, GameObject* parent) {
    GameObject* object = scene.CreateObject("tutorial", parent);
    auto* tutorial = object->AddComponent<MiniGame::Scripts::TutorialSystem>();
    Engine::SpriteRenderer* hand =
        WorldPicture(scene, "hand", object, Engine::Sprites::Get("emoji:1F446"), {1.1f, 1.1f}, 90);
    // Hidden until a tutorial step shows it. TutorialSystem gets the same object twice: the
    // transform is what its tween moves, the renderer is what it switches on and off.
    hand->SetEnabled(false);
    tutorial->hand = hand->transform();
    tutorial->handView = hand;
    return object;
}

// Each sound gets a source of its own on the board object, so one can play over another and the
// music alone can loop. Nothing is played here.
Engine::AudioSource* Sound(GameObject* board, std::shared_ptr<const Engine::AudioClip> clip, bool loop = false) {
    auto* source = board->AddComponent<Engine::AudioSource>();
    source->clip = std::move(clip);
    source->loop = loop;
    return source;
}

// The level bar of random boards: a slider with three markers and the icon that flies to them.
void BuildProgress(UiBuilder& kit, GameObject* boardObject, Board* board) {
    GameObject* root = kit.scene.CreateUIObject("progress", boardObject);
    // The bar hangs below the board object and not the main UI canvas, so it goes away with the
    // board; the negative order draws it under canvases of order 0 and up.
    root->AddComponent<Engine::Canvas>()->sortingOrder = -1;
    constexpr Vector2 kBar{420, 28};
    GameObject* bar = kit.Object("slider", root, {0.5f, 1}, {40, -96}, kBar);
    kit.Picture(bar, UiBuilder::Pill(kBar), Color::white());
    GameObject* fillArea = kit.Stretched("fill", bar);
    kit.Picture(fillArea, UiBuilder::Pill(kBar), Palette::kProgress);
    auto* slider = bar->AddComponent<Engine::Slider>();
    slider->fillRect = fillArea->rectTransform();
    slider->interactable = false;
    // Starts the bar empty without telling listeners, since no progress has been made yet.
    slider->SetValueWithoutNotify(0);
    for (int level = 1; level <= Board::kLevels; ++level) {
        // Markers stand at the end of each level's share of the bar, measured from its middle.
        // With three levels on a bar of 420 they land at -70, 70 and 210, the last one right on
        // the end.
        const float x = kBar.x * (static_cast<float>(level) / Board::kLevels - 0.5f);
        GameObject* marker = kit.Object("l" + std::to_string(level), bar, {0.5f, 0.5f}, {x, 0}, {72, 72});
        GameObject* off = kit.Stretched("incomplete", marker);
        kit.Picture(off, "circle", Palette::kDisabled);
        kit.Picture(kit.Object("star", off, {0.5f, 0.5f}, {0, 0}, {44, 44}), "emoji:2B50", Color(1, 1, 1, 0.45f));
        GameObject* on = kit.Stretched("complete", marker);
        kit.Picture(on, "circle", Palette::kLegendary);
        kit.Picture(kit.Object("star", on, {0.5f, 0.5f}, {0, 0}, {52, 52}), "emoji:2B50");
        auto* node = marker->AddComponent<MiniGame::Scripts::LevelNode>();
        node->Incomplete = off;
        node->Complete = on;
        // LevelNode::Start sets the same state, but hiding it here keeps the finished star from
        // showing before Start has run.
        on->SetActive(false);
    }
    GameObject* icon = kit.Object("move_icon", bar, {0.5f, 0.5f}, {0, 0}, {96, 96});
    kit.Picture(icon, "emoji:2B50");
    icon->SetActive(false);
    board->MoveIcon = icon->AddComponent<Node>();
    board->slider = slider;
    board->Canvas = bar->AddComponent<Node>();

    // Has the same anchor and position as the slider and is larger, so it would cover the bar if
    // both were shown; it starts hidden.
    GameObject* goal = kit.Panel("goal", root, {0.5f, 1}, {40, -96}, {460, 80});
    GameObject* goalText = kit.Object("text", goal, {0.5f, 0.5f}, {0, 0}, {440, 72});
    kit.Words(goalText, Strings::Get("MINIGAME_GOAL"), 30, true, Palette::kText, Engine::TextAnchor::MiddleCenter, true);
    goal->SetActive(false);
    board->UigoalMinigame = goal->AddComponent<Node>();
}

GameObject* BuildBoard(Engine::Scene& scene, GameObject* parent) {
    UiBuilder kit{scene};
    GameObject* object = scene.CreateObject("board", parent);
    auto* grid = object->AddComponent<MiniGame::Scripts::BoardGenerator>();
    grid->size = kGridSize;
    grid->scaleRatio = 1;
    grid->offset = kGridOffset;
    // Taken once at build time and shared with Board below, so the main camera has to exist before
    // the board is made.
    grid->camera = Engine::Camera::main();
    auto* board = object->AddComponent<Board>();
    object->AddComponent<MiniGame::Scripts::DragHandler>()->radius = kItemRadius;
    board->grid = grid;
    board->GameCamera = grid->camera;
    // Also read at build time: MiniGameManager must have loaded its data by now, or the board
    // starts without chains.
    board->allEvolutions = Managers::MiniGameManager::Content().Chains();

    WorldPicture(scene, "background", object, Engine::Sprites::Get("white-square"), {40, 40}, -20, Palette::kMiniGameBackground)
        ->transform()
        ->SetLocalPosition({0, 0, 5});
    // Cells are positioned by their centres, so the middle of the grid lies half of (size - 1)
    // from the first cell, not half of size: (-3 + 3, -4.2 + 4) gives (0, -0.2).
    const Vector2 centre = kGridOffset + (kGridSize - Vector2{1, 1}) * 0.5f;
    WorldPicture(scene, "frame", object, Frame(kGridSize + Vector2{0.4f, 0.4f}), kGridSize + Vector2{0.4f, 0.4f}, -12)
        ->transform()
        ->SetLocalPosition({centre.x, centre.y, 4});
    // One tile per cell, 63 in all. A tile is 0.94 wide on a pitch of one unit, which leaves a
    // line of 0.06 showing the frame, and the parity of x + y picks the shade for a chequered
    // board.
    for (int x = 0; x < kGridSize.x; ++x)
        for (int y = 0; y < kGridSize.y; ++y) {
            const Vector2 p = kGridOffset + Vector2{static_cast<float>(x), static_cast<float>(y)};
            WorldPicture(scene, "cell." + std::to_string(x) + "." + std::to_string(y), object,
                         Engine::Sprites::Get("rounded-panel"), {0.94f, 0.94f}, -10,
                         (x + y) % 2 ? Palette::kBoardTileAlt : Palette::kBoardTile)
                ->transform()
                ->SetLocalPosition({p.x, p.y, 3});
        }

    // Must come before SetSkeletonData below, which refers to the skeleton by name.
    RegisterCharacter();
    Engine::SpriteRenderer* character = WorldPicture(scene, "character", object, Engine::Sprites::Get(kCharacterSprite),
                                                     {1.7f, 1.7f}, 5);
    character->transform()->SetLocalPosition(kCharacterPosition);
    auto* skeleton = character->gameObject()->AddComponent<Engine::SkeletalAnimation>();
    skeleton->SetSkeletonData(kCharacterSkeleton);
    board->skeletalPlayAnimation = character->gameObject()->AddComponent<MiniGame::Scripts::SkeletalPlayAnimation>();
    GameObject* spawn = scene.CreateObject("spawn", object);
    // Comes to (-2, -5.35), a little right of and above the character's centre. It is a sibling of
    // the character, so the walking and breathing motion doesn't move it.
    spawn->transform()->SetLocalPosition(kCharacterPosition + Vector3{0.6f, 0.4f, 0});
    board->spawnPos = spawn->transform();

    // The counter is captured by value and kept inside the mutable lambda, so numbering continues
    // for as long as this board uses it and starts again at item.0 on the next board.
    int made = 0;
    board->itemTemplate = [made](Engine::Scene& s, GameObject* p) mutable {
        GameObject* item = MiniGame::Scripts::ItemDisplay::CreateTemplate(s, p);
        item->name = "item." + std::to_string(made++);
        return item;
    };
    // Plain functions passed as factories: no effect exists until Board calls one, and each call
    // makes a new object.
    board->effect = MakeEffect;
    board->winText = MakeWinText;
    board->growEffect = MakeGrowEffect;
    board->tutorialTemplate = MakeTutorial;
    board->mergeSound = Sound(object, SoundLibrary::Clip(SoundType::CellMerged));
    board->clickSound = Sound(object, SoundLibrary::Clip(SoundType::ButtonClicked));
    board->poolSound = Sound(object, SoundLibrary::Clip(SoundType::CellCreated));
    board->winSound = Sound(object, SoundLibrary::Clip(SoundType::Win));
    board->backgroundMusic = Sound(object, SoundLibrary::MergeMusic(), true);
    BuildProgress(kit, object, board);
    return object;
}

// Anchor and pivot are both bottom centre, so position gives the middle of the button's lower
// edge, measured up from the bottom of the panel.
Button* WinButton(UiBuilder& kit, GameObject* parent, const char* name, Vector2 position, Vector2 size,
                  const std::string& text, ButtonColors colors) {
    GameObject* object = kit.Object(name, parent, {0.5f, 0}, position, size, {0.5f, 0});
    return kit.TextButton(object, text, 34, colors);
}

Screens::BoardGameScreen* BuildScreen(UiBuilder& kit, SceneContext& context, Entities::BoardGameCreator* creator) {
    GameObject* object = kit.Stretched("board.game", context.uiCanvas);
    // Switched off before the screen component is added and the contents are built, so the
    // half-built screen is never shown.
    object->SetActive(false);
    auto* screen = object->AddComponent<Screens::BoardGameScreen>();
    screen->creator = creator;
    // Copied now, so the app's ad manager must be set before the scene is built; a later change
    // would not reach the screen.
    screen->adManager = context.app.adManager;

    GameObject* back = kit.Object("back.button", object, {0, 1}, {Layout::kMargin, -Layout::kMargin},
                                  {Layout::kTouch, Layout::kTouch}, {0, 1});
    screen->backButton = kit.IconButton(back, "emoji:2B05-FE0F", 56, Palette::kSecondaryButton);
    // The handlers here and below capture the raw screen pointer. That holds because the buttons
    // are descendants of the screen's own object and go with it.
    screen->backButton->pointerClick.Add([screen] { screen->OnBackButtonClicked(); });
    // Bottom right, clear of the level markers along the top.
    GameObject* settings = kit.Object("button.settings", object, {1, 0}, {-Layout::kMargin, Layout::kMargin},
                                      {Layout::kTouch, Layout::kTouch}, {1, 0});
    kit.IconButton(settings, "emoji:2699-FE0F", 60, Color::white())->pointerClick.Add([screen] {
        screen->OnSettingButtonClicked();
    });

    GameObject* win = kit.Stretched("win", object);
    GameObject* card = kit.Panel("card", win, {0.5f, 1}, {0, -Layout::kMargin}, {686, 230}, {0.5f, 1});
    GameObject* strip = kit.Object("title", card, {0.5f, 1}, {0, 0}, {686, 76}, {0.5f, 1});
    kit.Picture(strip, "rounded-panel", Palette::kTitleStrip);
    kit.Words(kit.Object("text", strip, {0.5f, 0.5f}, {0, 0}, {520, 70}), Strings::Get("NEW_FORMULA"), 44, true,
              Color::white());
    GameObject* picture = kit.Object("formula", card, {0, 0}, {40, 24}, {120, 120}, {0, 0});
    kit.Picture(picture, "emoji:1F9EA");
    screen->formulaPicture = picture->AddComponent<Node>();
    GameObject* name = kit.Object("name", card, {0, 0}, {184, 24}, {300, 120}, {0, 0});
    // Left empty on purpose: which formula was won is not known at build time, so the screen gets
    // the label through formulaName.
    kit.Words(name, "", 30, true, Palette::kText, Engine::TextAnchor::MiddleLeft, true);
    screen->formulaName = name->AddComponent<Text>();
    GameObject* close = kit.Object("close.button", card, {1, 1}, {8, 8}, {Layout::kTouch, Layout::kTouch}, {1, 1});
    kit.IconButton(close, "emoji:2716-FE0F", 40, Palette::kWarning)->pointerClick.Add([screen] {
        screen->CloseButtonClicked();
    });

    GameObject* coins = kit.Object("coin.text", card, {1, 0}, {-32, 44}, {170, 80}, {1, 0});
    kit.Picture(coins, "rounded-panel", Palette::kMiniGameBackground);
    kit.Picture(kit.Object("icon", coins, {0, 0.5f}, {40, 0}, {52, 52}), "emoji:1FA99");
    GameObject* amount = kit.Object("text", coins, {0, 0.5f}, {72, 0}, {94, 70}, {0, 0.5f});
    // Built from kReward, so the caption follows the constant when the reward changes.
    kit.Words(amount, "+" + std::to_string(Screens::BoardGameScreen::kReward), 34, true, Palette::kText,
              Engine::TextAnchor::MiddleLeft);
    screen->coinText = coins->AddComponent<Text>();

    // The two buttons are 320 wide at -172 and 172, covering -332 to -12 and 12 to 332, with 24
    // between them. Their lower edge at 190 clears the wide button beneath, which spans 64 to 174,
    // by 16.
    screen->backToRoomButton = WinButton(kit, win, "back.to.room.button", {-172, 190}, {320, 110},
                                         Strings::Get("CLAIM"), Palette::kMain);
    screen->backToRoomButton->pointerClick.Add([screen] { screen->OnBackToRoomButtonClicked(); });
    screen->growNowButton = WinButton(kit, win, "grow.now.button", {172, 190}, {320, 110}, Strings::Get("GROW_NOW"),
                                      Palette::kSecondary);
    screen->growNowButton->pointerClick.Add([screen] { screen->OnGrowNowButtonClicked(); });
    screen->claimx3Button = WinButton(kit, win, "claimx3.button", {0, 64}, {420, 110}, Strings::Get("CLAIM_X3"),
                                      Palette::kVideo);
    GameObject* video = kit.Object("ad.icon", screen->claimx3Button->gameObject(), {0, 0.5f}, {44, 0}, {56, 56});
    kit.Picture(video, "emoji:1F4FA");
    // The caption keeps clear of the picture.
    screen->claimx3Button->gameObject()->Find("text")->rectTransform()->Place({0.5f, 0.5f}, {34, 0}, {316, 102});
    screen->claimx3Button->pointerClick.Add([screen] { screen->Claimx3ButtonClicked(); });
    // Hidden only after its contents are in place; the screen reaches it through winPanel.
    win->SetActive(false);
    screen->winPanel = win->AddComponent<Node>();
    return screen;
}

}  // namespace

// Needs context.uiCanvas and app.adManager to be set already. The creator is made before the
// screen because the screen stores a pointer to it, and the app gets both: the creator directly,
// the screen through its list.
void BuildMiniGameScene(SceneContext& context) {
    GameObject* root = context.scene.CreateObject("minigame");
    auto* creator = root->AddComponent<Entities::BoardGameCreator>();
    creator->boardTemplate = BuildBoard;
    context.app.boardGameCreator = creator;
    UiBuilder kit{context.scene};
    context.app.screens.push_back(BuildScreen(kit, context, creator));
}

}  // namespace Tavorin
