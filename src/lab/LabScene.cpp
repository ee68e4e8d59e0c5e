/*
 * Builds the laboratory screen: flasks, pour buttons, mixing slots, banners and a tutorial hint
 * under one root, with the formula panel beside it. BuildLabScene puts a BottleScreen on the root;
 * the steps of Builder then create the objects and store those needed at play time in the screen's
 * fields or in the bottles' Settings. Listeners added here pass taps back to the screen. The steps
 * share state through the screen, so TopRow has to run before CreatorPart and ChooseFormulaHint,
 * which read its buttons. Later siblings are drawn over earlier ones, so the order of creation
 * matters too.
 */
#include "src/lab/LabScene.h"

#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayeredLiquid.h"
#include "src/core/Button.h"
#include "src/core/SceneContext.h"
#include "src/core/Strings.h"
#include "src/core/UiBuilder.h"
#include "src/lab/Bottle.h"
#include "src/lab/BottleButton.h"
#include "src/lab/BottleManager.h"
#include "src/lab/BottleScreen.h"
#include "src/lab/CreatedCell.h"
#include "src/lab/CreatorPart.h"
#include "src/lab/FormulaPanel.h"
#include "src/lab/LabContent.h"
#include "src/lab/LabSceneParts.h"
#include "src/lab/Traits.h"
#include "src/lab/MainBottle.h"
#include "src/lab/RowLayout.h"

namespace Tavorin {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Heights of the rows from the bottom of the screen (canvas units, centres).
constexpr float kGrowY = 95;
constexpr float kButtonsY = 238;
constexpr float kBottlesY = 396;
constexpr float kSlotsY = 533;
constexpr float kMainY = 727;
// From the top of the screen, under the currency bar.
constexpr float kTopRowY = -166;
constexpr float kGuideY = -274;

constexpr Vector2 kGrowSize{440, 110};
constexpr Vector2 kButtonSize{150, 120};
constexpr Vector2 kBottleSize{104, 143};
constexpr Vector2 kMainSize{210, 289};
constexpr float kColumns[4] = {-255, -85, 85, 255};
// Where a bottle pours: tilted over the main bottle's neck, from the left for the two left
// bottles and from the right for the others.
constexpr Vector2 kPourPose{-64, 931};
// More than 90 degrees, so the neck of a pouring bottle points below the horizontal.
constexpr float kPourAngle = 115;

// The flask sprites (160 x 220 pixels): the floor of the body and the full mark, in pixels.
constexpr float kFlaskHeight = 220;
constexpr float kFlaskFloor = 8;
constexpr float kFlaskFullMark = 150;
constexpr float kFlaskBodyCentre = 78;

Node* AsNode(GameObject* object) {
    return object->AddComponent<Node>();
}

// Height above the flask's centre of a height given in flask pixels, for a flask `height` tall.
float FlaskY(float pixels, float height) {
    // Pixels count from the sprite's bottom edge, while the result counts from its centre. The
    // body centre at 78 in the main bottle, 289 tall, gives (78 - 110) / 220 * 289, about -42; the
    // full mark at 150 gives about 52.5.
    return (pixels - kFlaskHeight / 2) / kFlaskHeight * height;
}

void Attention(GameObject* object, float amount) {
    // The clip is only added here; unlike the sparkles of a growth animation, it is not told to
    // play automatically.
    auto* clip = object->AddComponent<Engine::ClipAnimation>();
    clip->AddClip("attention", Engine::ClipShape::Pulse, 0.9f, true, amount);
}

Engine::Image* Liquid(UiBuilder& b, GameObject* object, Color color, int origin, float amount) {
    // The origin names the end that stays put as fillAmount changes: with OriginBottom the liquid
    // stands on the floor, with OriginTop it hangs from the neck.
    Engine::Image* image = b.Picture(object, "flask-fill", color);
    image->type = Engine::Image::Type::Filled;
    image->fillMethod = Engine::Image::FillMethod::Vertical;
    image->fillOrigin = origin;
    image->fillAmount = amount;
    return image;
}

// Holds the state shared by the building steps. It lives only as long as BuildLabScene runs, so no
// listener may keep a pointer to it.
struct Builder {
    UiBuilder& b;
    Screens::BottleScreen* screen = nullptr;
    GameObject* root = nullptr;

    void TopRow() {
        // Positions are centres measured from the anchored corner: adding half of the button's 100
        // units puts its left edge exactly on the margin.
        GameObject* back = b.Panel("garden.button", root, {0, 1}, {Layout::kMargin + 50, kTopRowY}, {100, 100},
                                    {0.5f, 0.5f}, Palette::kPanel, UiBuilder::PanelHits::Root);
        b.Picture(b.Object("icon", back, {0.5f, 0.5f}, {0, 0}, {64, 64}), "emoji:1F3E1");
        screen->backButton = b.PressButton(back);
        // The screen pointer is copied into the listener. Capturing this instead would leave it
        // pointing at a Builder that is gone by the time of the first tap.
        screen->backButton->pointerClick.Add([s = screen] { s->OnBackButtonClicked(); });

        // 116 is the width of the button before it plus a gap of 16.
        GameObject* settings = b.Panel("button.settings", root, {0, 1}, {Layout::kMargin + 50 + 116, kTopRowY},
                                       {100, 100}, {0.5f, 0.5f}, Palette::kPanel, UiBuilder::PanelHits::Root);
        b.Picture(b.Object("icon", settings, {0.5f, 0.5f}, {0, 0}, {64, 64}), "emoji:2699-FE0F");
        b.PressButton(settings)->pointerClick.Add([s = screen] { s->OnSettingButtonClicked(); });

        GameObject* formula = b.Panel("button.formula", root, {1, 1}, {-Layout::kMargin - 52, kTopRowY},
                                      {104, 104}, {0.5f, 0.5f}, Palette::kMainButton, UiBuilder::PanelHits::Root);
        b.OffCover(formula, {104, 104});
        b.Picture(b.Object("icon", formula, {0.5f, 0.5f}, {0, 0}, {70, 70}), "emoji:1F9EA");
        // AsNode wraps a plain object in a Node component, which is the form in which the screen's
        // fields keep it.
        screen->formulaNotifi = AsNode(b.Dot("notifi", formula));
        Attention(formula, 0.08f);
        screen->formulaButton = b.PressButton(formula);
        screen->formulaButton->pointerClick.Add([s = screen] { s->OnFormulaButtonClicked(); });

        // Counted from the right edge: the margin, the formula button's 104, a gap of 16 and half
        // of the badge's own 96. Changing the size of either one means changing this sum.
        GameObject* badge =
            b.Panel("selected.formula", root, {1, 1}, {-Layout::kMargin - 104 - 16 - 48, kTopRowY}, {96, 96});
        screen->selectedFormulaItem = BuildBadgeItem(b, badge);
    }

    void Guide() {
        GameObject* guide = b.Panel("guide", root, {0.5f, 1}, {0, kGuideY}, {620, 96});
        screen->guideFormula = AsNode(guide);
        screen->guideFormulaItem = BuildGuideItem(b, guide);
    }

    void Slots() {
        // The children are all created at the centre and left to RowLayout. Four slots of 72 and
        // three pluses of 32 take 384 of the row's 420 units, so wider pieces soon run out of
        // room.
        GameObject* slots = b.Object("slots", root, {0.5f, 0}, {0, kSlotsY}, {420, 80});
        slots->AddComponent<Screens::Elements::RowLayout>();
        for (int i = 0; i < 4; ++i) {
            GameObject* slot = b.Panel("slot." + std::to_string(i), slots, {0.5f, 0.5f}, {0, 0}, {72, 72});
            GameObject* part = b.Object("part", slot, {0.5f, 0.5f}, {0, 0}, {54, 54});
            // Each part starts with the same picture; partDatas, filled below, holds the picture
            // that belongs to each bottle type.
            b.Picture(part, "emoji:1F60A");
            screen->parts.push_back(AsNode(part));
            // No plus follows the last slot, so pluses has three entries against four parts, and
            // pluses[i] stands between parts[i] and parts[i + 1].
            if (i == 3) break;
            GameObject* plus = b.Object("plus." + std::to_string(i), slots, {0.5f, 0.5f}, {0, 3}, {32, 72});
            b.Words(plus, "+", 44, true, Palette::kSubtleText);
            screen->pluses.push_back(AsNode(plus));
        }
        for (const Trait& trait : kTraits)
            screen->partDatas.push_back({trait.bottle, Engine::Sprites::Get(trait.symbol)});
    }

    // Builds one small flask from back to front: two liquids, the glass over them, then the
    // trait's symbol. The column sets both its place in the row and the side it pours from.
    Entities::Bottle* Bottle(GameObject* parent, const Trait& trait, int column) {
        GameObject* object = b.Object(std::string("bottle.") + trait.name, parent, {0.5f, 0},
                                      {kColumns[column], kBottlesY}, kBottleSize);
        const Color liquid = trait.color.WithAlpha(Entities::Bottle::kLiquidAlpha);
        GameObject* fake = b.Stretched("fake.solid", object);
        Liquid(b, fake, liquid, Engine::Image::OriginBottom, 0.56f);
        // The second liquid fills from the neck, the end that is lower once the bottle is tilted
        // to pour. It starts hidden, so at rest only the one standing on the floor is seen.
        GameObject* solid = b.Stretched("solid", object);
        Liquid(b, solid, liquid, Engine::Image::OriginTop, 0.5f);
        solid->SetActive(false);
        b.Picture(b.Stretched("glass", object), "flask", Palette::kGlass);
        b.Picture(
            b.Object("symbol", object, {0.5f, 0.5f}, {0, FlaskY(kFlaskBodyCentre, kBottleSize.y)}, {50, 50}),
            trait.symbol);
        // Columns 0 and 1 pour at x -64 turned by -115 degrees, columns 2 and 3 at x 64 turned by
        // 115, mirrored about the middle of the screen.
        const bool left = column < 2;
        Entities::Bottle::Settings settings;
        settings.type = trait.bottle;
        settings.desPos = {left ? kPourPose.x : -kPourPose.x, kPourPose.y, 0};
        settings.desRot = {0, 0, left ? -kPourAngle : kPourAngle};
        // The plain trait colour goes into the settings, while the two pictures above use it with
        // kLiquidAlpha.
        settings.solidColor = trait.color;
        settings.solid = AsNode(solid);
        settings.fakeSolid = AsNode(fake);
        return object->AddComponent<Entities::Bottle>(settings);
    }

    Screens::Elements::BottleButton* PourButton(GameObject* parent, const Trait& trait, int column) {
        GameObject* object = b.Panel(std::string("button.") + trait.buttonName, parent, {0.5f, 0},
                                     {kColumns[column], kButtonsY}, kButtonSize, {0.5f, 0.5f}, trait.color,
                                     UiBuilder::PanelHits::Root);
        b.Picture(b.Object("symbol", object, {0.5f, 0.5f}, {0, 18}, {62, 62}), trait.symbol);
        b.Words(b.Object("text", object, {0.5f, 0.5f}, {0, -36}, {kButtonSize.x - 12, 40}),
                Strings::Get(trait.labelKey), 28, true, Palette::kText);
        Attention(object, 0.1f);
        // PressButton gives a plain Button, so the BottleButton is added directly and needs its
        // press feedback attached separately.
        auto* button = object->AddComponent<Screens::Elements::BottleButton>(trait.bottle);
        UiBuilder::PressFeedback(button);
        // Greyed while the tutorial keeps it off.
        b.FollowInteractions(button, kButtonSize);
        return button;
    }

    // Creates an emitter at a point, with no burst. Callers turn it into a steady stream with loop
    // and emissionRate, or set burstCount for a single puff.
    Engine::ParticleSystem* Particles(const std::string& name, GameObject* parent, Vector2 position) {
        GameObject* object = b.Object(name, parent, {0.5f, 0.5f}, position, {0, 0});
        auto* particles = object->AddComponent<Engine::ParticleSystem>();
        particles->burstCount = 0;
        return particles;
    }

    // Builds the big flask from back to front: liquid, surface glint, focus glow, bubbles and
    // cell, then the glass over them, and the full mark and sparkles in front. Creating a piece
    // earlier or later moves it behind or before the glass.
    Entities::MainBottle* MainBottle(GameObject* parent) {
        GameObject* object = b.Object("main.bottle", parent, {0.5f, 0}, {0, kMainY}, kMainSize);
        const float bodyY = FlaskY(kFlaskBodyCentre, kMainSize.y);

        GameObject* liquidObject = b.Stretched("liquid", object);
        auto* liquid = liquidObject->AddComponent<Engine::LayeredLiquid>();
        liquid->mask = Engine::Sprites::Get("flask-fill");
        liquid->floorHeight = kFlaskFloor / kFlaskHeight;
        // Heights are fractions of the flask. The floor is 8 / 220, and kFull levels add 142 /
        // 220, so a full bottle ends at 150 / 220, the height where the line is drawn. Both use
        // kFlaskFullMark, so they move together.
        liquid->heightPerLevel = (kFlaskFullMark - kFlaskFloor) / kFlaskHeight / Entities::MainBottle::kFull;
        liquid->raycastTarget = false;

        // The surface glint climbs kPlaneHeight local units per unit of level: its space is scaled
        // so that this matches the liquid.
        const float perLevel = liquid->heightPerLevel * kMainSize.y;
        // The origin lies on the flask's floor, 8 / 220 * 289 or about 10.5 units above its bottom
        // edge, where level 0 of the liquid begins.
        GameObject* planeSpace =
            b.Object("plane.space", object, {0.5f, 0}, {0, kFlaskFloor / kFlaskHeight * kMainSize.y}, {0, 0});
        const float scale = perLevel / Entities::MainBottle::kPlaneHeight;
        planeSpace->transform()->SetLocalScale({scale, scale, 1});
        // The size is divided by the scale of its parent, so the glint still appears 66 by 12
        // canvas units large.
        GameObject* plane =
            b.Object("plane.effect", planeSpace, {0.5f, 0.5f}, {0, 0}, {66 / scale, 12 / scale});
        b.Picture(plane, Data::LabContent::Glow(), Color(1, 1, 1, 0.8f));
        plane->AddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;

        Engine::ParticleSystem* focus = Particles("focus", object, {0, bodyY});
        focus->sprite = Data::LabContent::Glow();
        focus->loop = true;
        // Six particles a second, each living 1.4 seconds, keep about eight glows alight at once;
        // they overlap into one soft light.
        focus->emissionRate = 6;
        focus->lifetime = 1.4f;
        focus->startSpeed = {10, 30};
        focus->startSize = 130;
        focus->startColor = Palette::kWarmGlow.WithAlpha(0.7f);

        Engine::ParticleSystem* bubbles = Particles("bubbles", object, {0, bodyY - 70});
        bubbles->loop = true;
        bubbles->emissionRate = 18;
        bubbles->lifetime = 1.4f;
        bubbles->startSpeed = {50, 110};
        bubbles->startSize = 16;
        bubbles->startSizeRange = {0.6f, 1.3f};
        bubbles->spreadAngle = 50;
        bubbles->startColor = Color(1, 1, 1, 0.8f);

        // The cell hangs its model under this empty object at the centre of the body. It is
        // created before the glass, so the cell appears inside the flask.
        GameObject* cellObject = b.Object("cell", object, {0.5f, 0.5f}, {0, bodyY}, {0, 0});
        auto* cell = cellObject->AddComponent<Entities::CreatedCell>();
        cell->cellParent = cellObject;

        b.Picture(b.Stretched("glass", object), "flask", Palette::kGlass);
        GameObject* line =
            b.Object("line", object, {0.5f, 0.5f}, {0, FlaskY(kFlaskFullMark, kMainSize.y)}, {96, 8});
        b.Picture(line, "rounded-box", Palette::kFullMark);

        Engine::ParticleSystem* buff = Particles("buff", object, {0, bodyY});
        buff->sprite = Engine::Sprites::Get("emoji:2728");
        // One puff of 26 sparkles rather than a stream: loop and emissionRate are not set, unlike
        // for the focus and the bubbles.
        buff->burstCount = 26;
        buff->duration = 0;
        buff->lifetime = 0.9f;
        buff->startSpeed = {160, 360};
        buff->startSize = 44;
        buff->gravity = {0, -300, 0};

        Entities::MainBottle::Settings settings;
        settings.liquid = liquid;
        settings.buffParticle = buff;
        settings.focusParticle = focus;
        settings.cell = cell;
        settings.line = AsNode(line);
        // Already set by TopRow; if this ran first, the bottle would be given a null button.
        settings.backButton = screen->backButton;
        settings.planeEffect = AsNode(plane);
        settings.bubbleParticle = bubbles;
        return object->AddComponent<Entities::MainBottle>(settings);
    }

    // Builds everything that takes part in mixing. The main bottle comes first, so the small
    // bottles are drawn over it when they tilt above its neck, and the stream is drawn over both.
    void CreatorPart() {
        GameObject* part = b.Stretched("creator.part", root);
        Entities::MainBottle* mainBottle = MainBottle(part);
        GameObject* group = b.Stretched("bottles", part);
        screen->bottles = AsNode(group);
        std::vector<Entities::Bottle*> bottles;
        // The trait's index serves as its column, so kTraits may not grow beyond the four entries
        // of kColumns. Bottles and bottleButtons are filled in the same order, so equal indexes
        // belong to the same trait.
        for (size_t i = 0; i < kTraits.size(); ++i)
            bottles.push_back(Bottle(group, kTraits[i], static_cast<int>(i)));
        for (size_t i = 0; i < kTraits.size(); ++i)
            screen->bottleButtons.push_back(PourButton(group, kTraits[i], static_cast<int>(i)));

        // One stream serves all four bottles, so it sits near the middle, at 931 - 29 = 902, about
        // 30 units above the main bottle's top edge at 871.5.
        GameObject* streamObject = b.Object("stream", part, {0.5f, 0}, {-4, kPourPose.y - 29}, {0, 0});
        auto* stream = streamObject->AddComponent<Engine::ParticleSystem>();
        stream->burstCount = 0;
        stream->loop = true;
        stream->emissionRate = 110;
        // The lifetime sets how far the drops fall: in 0.24 seconds, at 260 to 330 units a second
        // plus gravity, about 80 to 97 units. They end near height 805 to 822, inside the neck and
        // above the full mark at about 780. A longer life would draw them down over the liquid.
        stream->lifetime = 0.24f;
        stream->startSpeed = {260, 330};
        stream->direction = {0, -1};
        stream->spreadAngle = 6;
        stream->startSize = 15;
        stream->startSizeRange = {0.8f, 1.2f};
        stream->gravity = {0, -600, 0};
        stream->fadeOut = false;

        // An empty object of no size that only carries the manager, which ties the bottles, the
        // stream and the main bottle together.
        b.Object("bottle.manager", part, {0.5f, 0.5f}, {0, 0}, {0, 0})
            ->AddComponent<Managers::BottleManager>(bottles, stream, mainBottle);
        auto* creator = part->AddComponent<Entities::CreatorPart>();
        creator->mainBottle = mainBottle;
        creator->bottles = bottles;
        screen->creatorPart = creator;
    }

    void Complete() {
        GameObject* complete = b.Panel("complete", root, {0.5f, 0}, {0, 330}, {560, 120});
        // The sparkles are centred 56 units from the edges and 64 wide, so each reaches 88
        // inwards; 560 - 2 * 88 leaves the 384 for the text.
        b.Words(b.Object("text", complete, {0.5f, 0.5f}, {0, 0}, {384, 104}), Strings::Get("LAB_CELL_CREATED"),
                44, true, Palette::kText);
        b.Picture(b.Object("sparkle.left", complete, {0, 0.5f}, {56, 0}, {64, 64}), "emoji:2728");
        b.Picture(b.Object("sparkle.right", complete, {1, 0.5f}, {-56, 0}, {64, 64}), "emoji:2728");
        // Turned by 180 degrees to point down at the grow button. Its centre is at height 330 - 60
        // - 62 = 208, and the button's top edge is at 150.
        b.Pointer("pointer", complete, {0.5f, 0}, {0, -62}, 180);
        complete->SetActive(false);
        screen->complete = AsNode(complete);
    }

    // Builds the message for a wrong mix, laid across the main bottle. Its shadow, face and text
    // sit under one CanvasGroup, so a single alpha fades them together.
    void FailBanner() {
        GameObject* banner = b.Object("create.fail", root, {0.5f, 0}, {0, kMainY}, {620, 120});
        auto* group = banner->AddComponent<Engine::CanvasGroup>();
        // Hidden in two ways, by alpha 0 here and by being inactive below: to show it, the object
        // has to be switched on and its alpha raised.
        group->alpha = 0;
        // Taps go through the banner to whatever lies beneath it.
        group->blocksRaycasts = false;
        b.Picture(b.Object("shadow", banner, {0.5f, 0.5f}, {0, -6}, {620, 120}), "rounded-panel",
                  Palette::kShadow);
        b.Picture(b.Object("face", banner, {0.5f, 0.5f}, {0, 0}, {620, 120}), "rounded-panel",
                  Palette::kWarning);
        b.Words(b.Object("text", banner, {0.5f, 0.5f}, {0, 0}, {580, 120}), Strings::Get("LAB_WRONG_MIX"), 38,
                true, Color::white());
        banner->SetActive(false);
        screen->createFail = AsNode(banner);
    }

    void GrowCellButton() {
        Button* grow = b.TextButton(b.Object("next.button", root, {0.5f, 0}, {0, kGrowY}, kGrowSize),
                                    Strings::Get("GROW_CELL"), 40, Palette::kMain);
        // Nothing in this step ties the cover to the button's state, unlike the pour buttons,
        // which use FollowInteractions.
        b.OffCover(grow->gameObject(), kGrowSize);
        Attention(grow->gameObject(), 0.06f);
        grow->pointerClick.Add([s = screen] { s->OnNextButtonClick(); });
        screen->growCellButton = grow;
    }

    void ChooseFormulaHint() {
        // The tutorial mask under it darkens all but the formula button. A tap on the bubble, or on
        // the button it points at, puts it away.
        GameObject* hint = b.Stretched("tutorial.choose.formula", root);
        // The bubble is 460 wide, so the offset of 230 lines its right edge up with the margin, as
        // for the formula button.
        GameObject* bubble =
            b.Panel("bubble", hint, {1, 1}, {-Layout::kMargin - 230, kGuideY - 132}, {460, 100});
        b.Words(b.Object("text", bubble, {0.5f, 0.5f}, {0, 0}, {420, 100}),
                Strings::Get("LAB_CHOOSE_FORMULA"), 30, true, Palette::kText);
        // Shares the formula button's x, and its centre lies 84 units below the button's, so the
        // unturned hand points up at it.
        b.Pointer("pointer", hint, {1, 1}, {-Layout::kMargin - 52, kTopRowY - 84}, 0);
        // The formula button keeps this listener for good, so ordinary taps after the tutorial
        // reach it as well; the check on the active hint makes them do nothing. The hint is read
        // from the screen at the time of the tap, since the field is filled only further below.
        auto close = [s = screen] {
            if (s->tutorialChooseFormula && s->tutorialChooseFormula->gameObject()->activeSelf())
                s->OnCloseTutorialChooseFormula();
        };
        b.PressButton(bubble)->pointerClick.Add(close);
        screen->formulaButton->pointerClick.Add(close);
        hint->SetActive(false);
        screen->tutorialChooseFormula = AsNode(hint);
    }
};

}  // namespace

// Creates the screen and registers it with the app. Requires a context whose canvas already
// exists, since the root and the formula panel are both placed under it.
void BuildLabScene(SceneContext& context) {
    UiBuilder b{context.scene};
    GameObject* root = b.Stretched("bottle.select", context.uiCanvas);
    // Switched off before anything is built on it, so the screen stays hidden until it is opened.
    root->SetActive(false);
    b.Picture(b.Stretched("background", root), UiBuilder::LabBackground(), Color::white(), true);
    auto* screen = root->AddComponent<Screens::BottleScreen>();

    // Drawing order decides much of this sequence: the fail banner has to follow the creator part
    // to cover the main bottle, and the hint comes last to lie over all of the rest.
    Builder builder{b, screen, root};
    builder.Guide();
    builder.Slots();
    builder.TopRow();
    builder.CreatorPart();
    builder.Complete();
    builder.FailBanner();
    builder.GrowCellButton();
    builder.ChooseFormulaHint();

    // The panel is built on the canvas rather than under the root, and after it, so it is drawn
    // over the laboratory and does not depend on the root being active.
    const FormulaPanelParts panel = BuildFormulaPanel(b, context.uiCanvas);
    screen->formulaPanel = panel.panel;
    screen->unlockPopup = panel.popup;
    // These buttons come from the panel's builder, which is not given the screen, so their
    // listeners are added here.
    panel.closeButton->pointerClick.Add([screen] { screen->CloseFormulaPanel(); });
    panel.popupCloseButton->pointerClick.Add([screen] { screen->CloseUnlockFormulaPopup(); });
    // Added last, when the fields filled by the steps above are in place.
    context.app.screens.push_back(screen);
}

}  // namespace Tavorin
