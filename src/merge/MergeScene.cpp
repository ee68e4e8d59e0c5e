/*
 * Builds the merge state's objects once and wires them together: first the stage in world space,
 * then the interface on the canvas. BuildStage creates the MergeManager with its play area and
 * clouds, and the Build helpers then make the widgets, storing pointers to them in the manager, in
 * the MergeScreen or in both. Buttons report to the screen through pointerClick handlers, except
 * the grow button, which the manager hooks up itself in Subscribe. Build order matters twice:
 * later siblings on the canvas are drawn over earlier ones, and Subscribe needs the manager's
 * references filled in.
 */
#include "src/merge/MergeScene.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Scene.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/core/Button.h"
#include "src/core/LocalizeText.h"
#include "src/core/SceneContext.h"
#include "src/core/Strings.h"
#include "src/core/UiBuilder.h"
#include "src/merge/CompleteScene.h"
#include "src/merge/EffectManager.h"
#include "src/merge/EffectTexts.h"
#include "src/merge/MergeManager.h"
#include "src/merge/MergeScreen.h"
#include "src/merge/Mergeable.h"

namespace Tavorin {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// The stage's own space is scaled and lowered to leave room for the interface above and below
// the play area, seen by the orthographic camera of the merge state.
constexpr float kStageScale = 0.8f;
// Stage y becomes world y as 0.8 * y - 0.2, so the play area's top at 5.4 lands at 4.12 and its
// bottom at -4 lands at -3.4.
constexpr float kStageY = -0.2f;
// The play area in the stage's space; its width is fitted to the screen at each round.
constexpr Vector2 kPlayAreaSize{6, 9.4f};
// With the size above, the area spans x -3 to 3 and y -4 to 5.4. MergeManager's spawn limits (x
// -2.6 to 2.6, y -3.5 to 5) lie 0.4 to 0.5 inside it, so a change to either must keep the other in
// step.
constexpr Vector2 kPlayAreaCentre{0, 0.7f};
constexpr int kCloudCount = 4;
// The dish's rounded corners, in the stage's units; cells are held inside them.
constexpr float kDishCornerRadius = 0.9f;
// The top row (settings, fun fact, its toggle) hangs this far below the screen's top edge.
constexpr float kTopRowY = Layout::kBarHeight + 16;
// The grow button's bar towards the next banked cell, above the button.
constexpr float kGrowBarY = 260;
constexpr Vector2 kGrowBar{300, 24};

// The dish the cells lie in, drawn for a box of `size` world units.
const Engine::Sprite* Dish(Vector2 size) {
    // The radius comes to 36 pixels. The rim is 4 pixels wide and more opaque than the middle.
    constexpr float kPixelsPerUnit = 40, kRadius = kDishCornerRadius * kPixelsPerUnit, kRim = 4;
    const int w = static_cast<int>(size.x * kPixelsPerUnit), h = static_cast<int>(size.y * kPixelsPerUnit);
    char name[48];
    // The name carries the pixel size because the picture depends on nothing else that varies: two
    // boxes that truncate to the same w and h look the same, and other sizes get names of their
    // own.
    std::snprintf(name, sizeof name, "merge-dish-%dx%d", w, h);
    return Engine::Sprites::Generate(name, w, h, [=](int x, int y) {
        // dx and dy measure how far the pixel's centre lies outside the inner rectangle that is
        // left when the corner radius is taken off each side. Both are zero in the middle, and
        // both are positive only in the corners, where hypot rounds the outline.
        const float dx = std::max(std::fabs(x + 0.5f - w / 2.0f) - (w / 2.0f - kRadius), 0.0f);
        const float dy = std::max(std::fabs(y + 0.5f - h / 2.0f) - (h / 2.0f - kRadius), 0.0f);
        // In a dish 240 pixels wide, halfway up, x = 0 gives dx = 119.5 - 84 = 35.5 and so inside
        // = 0.5. In the middle the value stops at kRadius, which is enough to tell rim from
        // interior.
        const float inside = kRadius - std::hypot(dx, dy);  // distance to the edge, pixels
        if (inside < 0) return Color::clear();
        // Fades the outermost pixel to smooth the outline: inside = 0.5 gives an alpha of 0.5 *
        // 0.95 = 0.475, while x = 4 gives inside = 4.5, past the rim, and an alpha of 0.45.
        const float edge = std::clamp(inside, 0.0f, 1.0f);
        return Color::white().WithAlpha(edge * (inside < kRim ? 0.95f : 0.45f));
    });
}

// Keeps the dish the size of the play-area box, which each round fits to the screen.
class PlayAreaView : public Engine::Component {
public:
    // Both pointers are used without a null check, so they must be set before the first
    // LateUpdate; BuildStage does so right after adding the component.
    Engine::BoxCollider2D* box = nullptr;
    Engine::SpriteRenderer* view = nullptr;

    void LateUpdate() override {
        // Drawing a dish visits its pixels one by one, so it is done only when the size has
        // changed. LateUpdate comes after the frame's Update calls, so a size set in one of them
        // shows in the same frame.
        if (box->size == shown_) return;
        shown_ = box->size;
        view->sprite = Dish(shown_);
        // The sprite has whole pixels, so it is stretched back to the exact box size; otherwise
        // the drawn edge could stop short of the walls.
        view->SetSize(shown_);
    }

private:
    // The box size the current sprite was drawn for.
    Vector2 shown_;
};

// What BuildStage hands on to the interface builders: the root, which is shown or hidden as a
// whole, and the manager, whose remaining references they fill in.
struct Stage {
    GameObject* root = nullptr;
    Managers::MergeManager* manager = nullptr;
};

// Returns the stage hidden and the manager half wired: its buttons, texts and screen are still
// null until BuildMergeScreen has run.
Stage BuildStage(UiBuilder& kit) {
    Engine::Scene& scene = kit.scene;
    Stage stage;
    stage.root = scene.CreateObject("merge.stage");
    stage.root->transform()->SetLocalPosition({0, kStageY, 0});
    stage.root->transform()->SetLocalScale(Vector3::one() * kStageScale);

    GameObject* backdrop = scene.CreateObject("background", stage.root);
    backdrop->transform()->SetLocalPosition({0, 0, 2});
    auto* backdropView = backdrop->AddComponent<Engine::SpriteRenderer>();
    backdropView->sprite = UiBuilder::LabBackground();
    backdropView->SetSize({24, 24});
    // Sorting orders stack the stage: backdrop at -10, dish at -5, clouds at 8.
    backdropView->sortingOrder = -10;

    GameObject* managerObject = scene.CreateObject("manager", stage.root);
    auto* manager = managerObject->AddComponent<Managers::MergeManager>();
    stage.manager = manager;

    GameObject* area = scene.CreateObject("play.area", managerObject);
    area->AddComponent<Engine::Rigidbody2D>()->SetBodyType(Engine::Rigidbody2D::BodyType::Static);
    auto* fence = area->AddComponent<Engine::BoxCollider2D>();
    fence->offset = kPlayAreaCentre;
    fence->size = kPlayAreaSize;
    fence->fence = true;
    fence->fenceThickness = 2;
    GameObject* dish = scene.CreateObject("dish", area);
    // The dish is centred by the same constant as the fence's offset. PlayAreaView follows the
    // box's size but not its offset, so code that moves the offset at run time must move the dish
    // too.
    dish->transform()->SetLocalPosition({kPlayAreaCentre.x, kPlayAreaCentre.y, 1});
    auto* dishView = dish->AddComponent<PlayAreaView>();
    dishView->box = fence;
    dishView->view = dish->AddComponent<Engine::SpriteRenderer>();
    dishView->view->sortingOrder = -5;

    GameObject* effects = scene.CreateObject("effects", managerObject);
    auto* effectManager = effects->AddComponent<Managers::EffectManager>();
    for (int i = 0; i < kCloudCount; ++i) {
        GameObject* cloud = scene.CreateObject("cloud." + std::to_string(i), effects);
        auto* puff = kit.Burst(cloud, Engine::Sprites::Get("emoji:2601-FE0F"), 9, 0.5f, {0.7f, 1.6f}, 0.55f);
        puff->sortingOrder = 8;
        effectManager->clouds.push_back(cloud->AddComponent<ParticleEffect>());
        cloud->SetActive(false);
    }

    manager->mergeableTemplate = Entities::Mergeable::CreateTemplate;
    manager->constrainCollider = fence;
    manager->constrainCornerRadius = kDishCornerRadius;
    manager->effectManager = effectManager;
    // The manager's object is a child of the root, so hiding the manager leaves the root, and a
    // growth animation placed there, visible.
    manager->growthParent = stage.root;
    stage.root->SetActive(false);
    return stage;
}

// A hint that bobs to draw the eye.
void Bob(GameObject* object, float amount) {
    auto* clip = object->AddComponent<Engine::ClipAnimation>();
    clip->AddClip("bob", Engine::ClipShape::Float, 1.2f, true, amount);
    // Nothing here plays the clip by name; the animation starts it by itself, so showing a hint
    // takes no more than activating its object.
    clip->playAutomatically = true;
}

// Builds one hidden praise word. The text is looked up once, here, and the pop clip is left for
// the effect to play, since it is not set to start by itself.
MergeEffectText* PraiseWord(UiBuilder& kit, GameObject* parent, const char* name, const char* key,
                            Color color) {
    GameObject* word = kit.Object(name, parent, {0.5f, 0.5f}, {0, 0}, {460, 100});
    // The shadow is created before the face so that it is drawn beneath it, shifted 3 right and 4
    // down.
    GameObject* shadow = kit.Object("shadow", word, {0.5f, 0.5f}, {3, -4}, {460, 100});
    kit.Words(shadow, Strings::Get(key), 64, true, Color(0, 0, 0, 0.3f));
    GameObject* face = kit.Object("face", word, {0.5f, 0.5f}, {0, 0}, {460, 100});
    kit.Words(face, Strings::Get(key), 64, true, color);
    auto* text = word->AddComponent<MergeEffectText>();
    text->effect = word->AddComponent<Engine::ClipAnimation>();
    text->effect->AddClip("praise", Engine::ClipShape::Pop, 0.45f, false, 0.25f);
    word->SetActive(false);
    return text;
}

EffectTexts* BuildPraise(UiBuilder& kit, GameObject* screen, GameObject* stageRoot) {
    GameObject* root = kit.Stretched("effect.texts", screen);
    // Words are kept between the top row and the grow button, clear of their labels.
    constexpr float kTop = kTopRowY + Layout::kTouch + 8, kBottom = kGrowBarY + kGrowBar.y + 8;
    // On a stretched rectangle a negative sizeDelta shrinks it by that much in total. kBottom is
    // 260 + 24 + 8 = 292.
    root->rectTransform()->sizeDelta = {0, -(kTop + kBottom)};
    // Shrinking takes half the total from each end, so the centre is moved to even things out: the
    // lower edge rises by (kTop + 292) / 2 + (292 - kTop) / 2 = 292, and the upper edge drops by
    // exactly kTop.
    root->rectTransform()->SetAnchoredPosition({0, (kBottom - kTop) / 2});
    auto* texts = root->AddComponent<EffectTexts>();
    texts->cool = PraiseWord(kit, root, "cool", "PRAISE_COOL", Palette::kRare);
    texts->nice = PraiseWord(kit, root, "nice", "PRAISE_NICE", Palette::kNormal);
    texts->amazing = PraiseWord(kit, root, "amazing", "PRAISE_AMAZING", Palette::kLovely);
    texts->wow = PraiseWord(kit, root, "wow", "PRAISE_WOW", Palette::kLegendary);
    texts->perfect = PraiseWord(kit, root, "perfect", "PRAISE_PERFECT", Palette::kMainButton);
    // The words live on the canvas but cells live in the scaled and lowered stage, so the effect
    // needs the stage's transform to relate the two.
    texts->space = stageRoot->transform();
    return texts;
}

// The first round's three hints.
void BuildTutorials(UiBuilder& kit, GameObject* screenObject, Screens::MergeScreen* screen) {
    // Starts at 296, 12 above the top of the grow bar (260 + 24 = 284). The text (90) and the hand
    // (80) fill the height of 170 exactly.
    GameObject* bottle =
        kit.Object("tutorial.bottle", screenObject, {0.5f, 0}, {0, 296}, {460, 170}, {0.5f, 0});
    // Inside the dish's width.
    GameObject* bottleText = kit.Object("text", bottle, {0.5f, 1}, {0, 0}, {460, 90}, {0.5f, 1});
    kit.Words(bottleText, Strings::Get("MERGE_TUTORIAL_GROW"), 34, true, Palette::kText);
    GameObject* hand = kit.Object("hand", bottle, {0.5f, 0}, {0, 0}, {80, 80}, {0.5f, 0});
    kit.Picture(hand, "emoji:1F447");
    Bob(hand, 12);
    bottle->SetActive(false);
    screen->tutorialBottle = bottle->AddComponent<Node>();

    // Covers heights 112 to 312, so while shown it lies over the grow button, its bar and the skip
    // button. Across its 686 units the icon ends at 128, the text runs from 140 to 440 and the
    // button starts at 454; longer text has little room to grow.
    GameObject* merge = kit.Panel("tutorial.merge", screenObject, {0.5f, 0}, {0, 112}, {686, 200}, {0.5f, 0});
    GameObject* mergeIcon = kit.Object("icon", merge, {0, 0.5f}, {80, 0}, {96, 96});
    kit.Picture(mergeIcon, "emoji:1F446");
    Bob(mergeIcon, 10);
    GameObject* mergeText = kit.Object("text", merge, {0, 0.5f}, {140, 0}, {300, 170}, {0, 0.5f});
    kit.Words(mergeText, Strings::Get("MERGE_TUTORIAL_MERGE"), 28, true, Palette::kText,
              Engine::TextAnchor::MiddleLeft, true);
    GameObject* ok = kit.Object("button.ok", merge, {1, 0.5f}, {-32, 0}, {200, Layout::kTouch}, {1, 0.5f});
    // The handler keeps a plain pointer to the screen, which is a component on an ancestor of this
    // button.
    kit.TextButton(ok, Strings::Get("GOT_IT"), 32, Palette::kMain)
        ->pointerClick.Add([screen] { screen->CloseTutorialMerge(); });
    merge->SetActive(false);
    screen->tutorialMerge = merge->AddComponent<Node>();

    GameObject* faster =
        kit.Panel("tutorial.tap.faster", screenObject, {0, 0}, {Layout::kMargin, 124}, {176, 120}, {0, 0});
    // The hint's background must not catch presses. This relies on Panel making a child called
    // "face" that has an Image; the result is not checked for null.
    faster->Find("face")->GetComponent<Engine::Image>()->raycastTarget = false;
    GameObject* fasterText = kit.Object("text", faster, {0.5f, 0.5f}, {0, 0}, {160, 110});
    kit.Words(fasterText, Strings::Get("MERGE_TUTORIAL_FASTER"), 21, true, Palette::kText,
              Engine::TextAnchor::MiddleCenter, true);
    Bob(faster, 6);
    faster->SetActive(false);
    screen->tutorialTapSpawnFaster = faster->AddComponent<Node>();
}

// The grow button with its bar towards the next banked cell and the banked count.
void BuildGrowButton(UiBuilder& kit, GameObject* screenObject, Managers::MergeManager* manager) {
    // The bar occupies heights 260 to 284 and the button below it 124 to 244. The tutorial hints
    // and the praise area are placed around these numbers.
    GameObject* bar =
        kit.Object("grow.progress", screenObject, {0.5f, 0}, {0, kGrowBarY}, kGrowBar, {0.5f, 0});
    kit.Picture(bar, UiBuilder::Pill(kGrowBar), Color::white());
    GameObject* fill = kit.Stretched("fill", bar);
    auto* fillImage = kit.Picture(fill, UiBuilder::Pill(kGrowBar), Palette::kProgress);
    // fillAmount has an effect only on a Filled image; it reveals the pill from the left, from 0
    // for empty to 1 for full.
    fillImage->type = Engine::Image::Type::Filled;
    fillImage->fillMethod = Engine::Image::FillMethod::Horizontal;
    fillImage->fillOrigin = Engine::Image::OriginLeft;
    fillImage->fillAmount = 0;
    manager->growProgress = fill->AddComponent<Node>();

    GameObject* grow = kit.Object("button.grow", screenObject, {0.5f, 0}, {0, 124}, {300, 120}, {0.5f, 0});
    manager->growButton = kit.RoundedButton(grow, Palette::kMain);
    // Icon, label and count hang under this inner object, so scaling it moves them together while
    // the button's own rectangle keeps its size.
    GameObject* face = kit.Stretched("face", grow);
    manager->scaleable = face->AddComponent<Node>();
    GameObject* icon = kit.Object("icon", face, {0, 0.5f}, {56, 0}, {76, 76});
    kit.Picture(icon, "emoji:1F9EB");
    GameObject* label = kit.Object("text", face, {0, 0.5f}, {100, 0}, {188, 100}, {0, 0.5f});
    kit.Words(label, Strings::Get("GROW"), 34, true, Color::white());
    GameObject* badge = kit.Object("count", face, {1, 1}, {-8, -8}, {64, 64});
    kit.Picture(badge, "circle", Palette::kNotification);
    GameObject* count = kit.Object("text", badge, {0.5f, 0.5f}, {0, 2}, {64, 64});
    kit.Words(count, "0", 32, true, Color::white());
    manager->cellNumberText = count->AddComponent<Text>();
}

void BuildSkipButton(UiBuilder& kit, GameObject* screenObject, Screens::MergeScreen* screen,
                     Managers::MergeManager* manager) {
    GameObject* skip =
        kit.Object("skip.button", screenObject, {1, 0}, {-Layout::kMargin, 124}, {176, 120}, {1, 0});
    Text* caption = nullptr;
    Button* button = kit.TextButton(skip, Strings::Get("SKIP_WAITING"), 22, Palette::kSecondary, &caption);
    // Moves the caption to the lower part of the button, leaving the top for the icon. TextButton
    // must have filled in the pointer by now.
    caption->rectTransform()->Place({0.5f, 0}, {0, 6}, {160, 70}, {0.5f, 0});
    // The screen gets both the caption and its localizer: the text is set from the keyword, so
    // code that changes the caption has both to keep in agreement.
    auto* localizer = caption->gameObject()->AddComponent<LocalizeText>();
    localizer->keyword = "SKIP_WAITING";
    GameObject* ad = kit.Object("ad.icon", skip, {0.5f, 1}, {0, -4}, {44, 44}, {0.5f, 1});
    kit.Picture(ad, "emoji:1F4FA");
    button->pointerClick.Add([screen] { screen->OnSkipButtonClicked(); });
    manager->makeFullButton = button;
    // This is the icon alone, so hiding it leaves the button and its caption in place.
    manager->watchAdsPanel = ad->AddComponent<Node>();
    screen->skipButton = skip->AddComponent<Node>();
    screen->skipButtonText = caption;
    screen->skipButtonLocalizer = localizer;
}

// The top row under the currency bar: settings, the fun fact, its toggle.
void BuildTopRow(UiBuilder& kit, GameObject* screenObject, Screens::MergeScreen* screen,
                 Managers::MergeManager* manager) {
    const float top = -kTopRowY;
    constexpr float kInfoWidth = 210;
    GameObject* settings = kit.Object("button.settings", screenObject, {0, 1}, {Layout::kMargin, top},
                                      {Layout::kTouch, Layout::kTouch}, {0, 1});
    kit.IconButton(settings, "emoji:2699-FE0F", 60, Color::white())->pointerClick.Add([screen] {
        screen->OnSettingButtonClicked();
    });

    GameObject* info = kit.Object("button.info", screenObject, {1, 1}, {-Layout::kMargin, top},
                                  {kInfoWidth, Layout::kTouch}, {1, 1});
    // The caption starts as "SHOW" because the fun fact starts hidden; the screen keeps the text
    // so that the two can change together.
    Text* infoText = nullptr;
    kit.TextButton(info, Strings::Get("SHOW"), 24, Palette::kSecondary, &infoText)
        ->pointerClick.Add([screen] { screen->OnInfoButtonClicked(); });
    screen->infoButtonText = infoText;

    constexpr float kLeft = Layout::kMargin + Layout::kTouch + 16, kRight = Layout::kMargin + kInfoWidth + 16;
    // The space left between the two buttons on a canvas 750 wide, with gaps of 16. Shifting the
    // centre by (kLeft - kRight) / 2 puts the left edge at 375 + (kLeft - kRight) / 2 - width / 2
    // = kLeft. The margin cancels out of the shift, leaving (kTouch - 210) / 2.
    const float width = 750 - kLeft - kRight;
    GameObject* fact =
        kit.Object("funfact", screenObject, {0.5f, 1}, {(kLeft - kRight) / 2, top}, {width, 120}, {0.5f, 1});
    kit.Picture(fact, "rounded-panel", Color::white().WithAlpha(0.9f));
    GameObject* factText = kit.Object("text", fact, {0.5f, 0.5f}, {0, 0}, {width - 28, 108});
    kit.Words(factText, "", 20, false, Palette::kText, Engine::TextAnchor::MiddleLeft, true);
    manager->funFactText = factText->AddComponent<Text>();
    // The group gives the panel and its text one shared opacity, so the fade-in clip shows them as
    // one.
    fact->AddComponent<Engine::CanvasGroup>();
    // The clip is registered under the screen's own constant, so the name used to play it cannot
    // drift from the name given here.
    fact->AddComponent<Engine::ClipAnimation>()->AddClip(Screens::MergeScreen::kFunFactShowClip,
                                                         Engine::ClipShape::FadeIn, 0.3f);
    fact->SetActive(false);
    screen->funfactTextMesh = fact->AddComponent<Node>();
}

// The ad-break panel and its captions.
void BuildAdBreak(UiBuilder& kit, GameObject* screenObject, Managers::MergeManager* manager) {
    // Added last to the merge screen, so it covers the screen's other widgets while shown. Title
    // and subtitle start empty and are reached through the manager.
    GameObject* cover = kit.Stretched("ad.break", screenObject);
    kit.Picture(cover, "white-square", Palette::kDimmer, true);
    GameObject* card = kit.Panel("card", cover, {0.5f, 0.5f}, {0, 0}, {560, 260});
    GameObject* title = kit.Object("title", card, {0.5f, 1}, {0, -40}, {500, 70}, {0.5f, 1});
    kit.Words(title, "", 44, true, Palette::kText);
    GameObject* subtitle = kit.Object("subtitle", card, {0.5f, 0}, {0, 40}, {500, 100}, {0.5f, 0});
    kit.Words(subtitle, "", 30, false, Palette::kText, Engine::TextAnchor::MiddleCenter, true);
    manager->loadingInterTitle = title->AddComponent<Text>();
    manager->loadingInterSubtitle = subtitle->AddComponent<Text>();
    cover->SetActive(false);
    manager->loadingInter = cover->AddComponent<Node>();
}

// Paper and party poppers shot up from both lower corners.
ParticleEffect* BuildConfetti(UiBuilder& kit, GameObject* canvas) {
    GameObject* root = kit.Stretched("confetti", canvas);
    const Color colours[] = {Palette::kLovely, Palette::kHappy, Palette::kRare, Palette::kNormal,
                             Palette::kMainButton};
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? 0 : 1;
        // Both sides aim inwards and up: 0.45 across for 1 up is about 24 degrees from the
        // vertical.
        const Vector2 direction{side == 0 ? 0.45f : -0.45f, 1};
        // Runs one step past the colours on purpose: passes 0 to 4 make paper and pass 5 the
        // popper, giving 6 emitters a side and 12 in all.
        for (size_t c = 0; c <= std::size(colours); ++c) {
            GameObject* emitter = kit.Object("burst", root, {x, 0}, {0, 0}, {10, 10});
            const bool popper = c == std::size(colours);
            auto* burst = kit.Burst(emitter, Engine::Sprites::Get(popper ? "emoji:1F38A" : "white-square"),
                                    popper ? 6 : 14, popper ? 56 : 20, {900, 1500}, 2.4f);
            // The popper keeps its picture's own colours. The test also keeps the last pass from
            // reading beyond the end of the array.
            if (!popper) burst->startColor = colours[c];
            burst->direction = direction;
            burst->spreadAngle = 40;
            // Acts on these particles alone and brings them back down; the cells' physics has no
            // gravity.
            burst->gravity = {0, -1100, 0};
            burst->startRotation = {0, 360};
        }
    }
    root->SetActive(false);
    return root->AddComponent<ParticleEffect>();
}

Screens::MergeScreen* BuildMergeScreen(UiBuilder& kit, SceneContext& context, const Stage& stage) {
    GameObject* object = kit.Stretched("merge", context.uiCanvas);
    // Hidden before its parts are added; the stage root, by contrast, is hidden once it is
    // complete.
    object->SetActive(false);
    auto* screen = object->AddComponent<Screens::MergeScreen>();
    Managers::MergeManager* manager = stage.manager;
    // Screen and manager point at each other, and both are linked before the helpers below run.
    screen->mergeManager = manager;
    screen->stage = stage.root;
    // The pointer is copied now, so the app's ad manager must exist before the scene is built.
    screen->adManager = context.app.adManager;
    manager->mergeScreen = screen;
    manager->adManager = context.app.adManager;

    BuildTopRow(kit, object, screen, manager);
    BuildGrowButton(kit, object, manager);
    BuildSkipButton(kit, object, screen, manager);
    // Must follow the grow and skip buttons, because the merge hint has to be drawn over them.
    BuildTutorials(kit, object, screen);
    manager->effectTexts = BuildPraise(kit, object, stage.root);
    BuildAdBreak(kit, object, manager);
    return screen;
}

}  // namespace

void BuildMergeScene(SceneContext& context) {
    // The builder lives only for this call, so the click handlers capture the screen and not the
    // builder.
    UiBuilder kit{context.scene};
    // Cells float in the dish: nothing pulls them down.
    Engine::Physics2D::SetGravity({0, 0});
    const Stage stage = BuildStage(kit);
    // The stage has to exist first: this step fills in the manager's buttons, texts and panels.
    Screens::MergeScreen* screen = BuildMergeScreen(kit, context, stage);
    // Between the merge stage and the completion screen: the confetti passes behind the cards.
    stage.manager->effectManager->confetti = BuildConfetti(kit, context.uiCanvas);
    context.app.screens.push_back(screen);
    BuildCompleteScreen(kit, context);
    // Comes after the builders because it hooks up the grow button, which is null until
    // BuildGrowButton has run.
    stage.manager->Subscribe();
    // Published last, so BuildCompleteScreen above cannot count on finding this manager in the
    // context.
    context.mergeManager = stage.manager;
}

}  // namespace Tavorin
