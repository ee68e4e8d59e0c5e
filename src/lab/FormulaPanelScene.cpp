/*
 * Builds the formula panel, its legendary offer popup and the formula items in code, leaving panel
 * and popup hidden until something activates them. BuildFormulaPanel registers the card prefab,
 * lays out title, tabs and pages, builds the popup, then adds the FormulaPanel component, fills
 * its fields and connects the clicks. That order matters, because the panel needs pointers to
 * parts that must exist first. The card, guide and badge items share AddPicture, and the first two
 * also share AddRecipeRow, so a change in those helpers reaches every place an item is shown. The
 * finished pieces go back to the caller in FormulaPanelParts.
 */
#include <cmath>
#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "src/core/Button.h"
#include "src/core/Strings.h"
#include "src/core/UiBuilder.h"
#include "src/core/UIShow.h"
#include "src/lab/FormulaItem.h"
#include "src/lab/FormulaPanel.h"
#include "src/lab/FormulaTypeButton.h"
#include "src/lab/LabContent.h"
#include "src/lab/LabSceneParts.h"
#include "src/lab/RowLayout.h"
#include "src/lab/ScrollGrid.h"
#include "src/lab/Traits.h"
#include "src/lab/UnlockLegendFormulaPopup.h"

namespace Tavorin {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Data::FormulaType;
using Data::LabContent;
using Screens::Elements::FormulaItem;
using Screens::Elements::FormulaTypeButton;

namespace {

constexpr int kPanelSortingOrder = 4;  // above the screens, below the currency bar
// Pages, buttons and the close button are placed by sums from this size, so changing it moves them
// too.
constexpr Vector2 kDetailsSize{686, 1150};
// Three cells and two gaps of 12 take 3 * 196 + 2 * 12 = 612, which leaves 34 of the 646 wide list
// for its margins. A wider cell needs a wider list or fewer columns.
constexpr Vector2 kCellSize{196, 236};
constexpr Vector2 kListSize{646, 600};
constexpr Vector2 kActionSize{500, 100};
constexpr float kTitleHeight = 80;
// Centre of the tab row. The tabs are 84 high, so they end at -202 and leave 12 units above the
// pages, which start at -214.
constexpr float kTabY = -160;
constexpr float kPageTop = -214;
// The legendary tab's shine, a slow swell of its panel.
constexpr const char* kTabSkeleton = "legend.tab";
constexpr const char* kTabShine = "shine";

// Gives a plain object the Node that the component fields expect. Call it once for an object and
// keep the result, since it asks for a new component each time.
Node* AsNode(GameObject* object) {
    return object->AddComponent<Node>();
}

// The recipe row: four icons of `icon` size with "+" signs between, centred or from the left.
void AddRecipeRow(UiBuilder& b, FormulaItem* item, GameObject* row, float icon, float plusWidth,
                  int plusSize, bool centred) {
    // Slots and signs are all created at x 0, and spreading them out is left to the RowLayout on
    // the row. The row must be wide enough for four icons and three signs: a card needs 4 * 32 + 3
    // * 18 = 182 of its 184, the guide 4 * 64 + 3 * 36 = 364 of its 400.
    item->parentSolid = AsNode(row);
    row->AddComponent<Screens::Elements::RowLayout>()->centred = centred;
    for (int i = 0; i < 4; ++i) {
        GameObject* slot = b.Object("solid." + std::to_string(i), row, {0.5f, 0.5f}, {0, 0}, {icon, icon});
        b.Picture(slot, "emoji:1F60A");
        item->solidItems.push_back(AsNode(slot));
        // The last icon has no sign after it, so pluses holds one entry fewer than solidItems, and
        // pluses[i] stands between icons i and i + 1.
        if (i == 3) break;
        GameObject* plus =
            b.Object("plus." + std::to_string(i), row, {0.5f, 0.5f}, {0, 2}, {plusWidth, icon});
        b.Words(plus, "+", plusSize, true, Palette::kSubtleText);
        item->pluses.push_back(AsNode(plus));
    }
    // The item keeps one sprite for each bottle type, taken from the trait table. If two traits
    // share a bottle, the later one wins.
    for (const Trait& trait : kTraits) {
        const Engine::Sprite* sprite = Engine::Sprites::Get(trait.symbol);
        switch (trait.bottle) {
            case BottleType::Happy:
                item->happySprite = sprite;
                break;
            case BottleType::Mind:
                item->mindSprite = sprite;
                break;
            case BottleType::Strength:
                item->strengthSprite = sprite;
                break;
            // Every type not named above ends here, so a new bottle type needs its own case or it
            // will replace the sprite in lovelySprite.
            default:
                item->lovelySprite = sprite;
                break;
        }
    }
}

// The picture of an item, over the glow that marks animals not made yet.
void AddPicture(UiBuilder& b, FormulaItem* item, GameObject* parent, Vector2 position, float side) {
    // The glow is created before the animal so that it lies beneath it, and is 1.35 times as wide
    // so that a rim shows: for a card, 132 * 1.35 is about 178, still inside the 196 wide cell.
    GameObject* glow = b.Object("highlight", parent, {0.5f, 0.5f}, position, {side * 1.35f, side * 1.35f});
    b.Picture(glow, LabContent::Glow(), Palette::kNewGlow.WithAlpha(0.9f));
    item->hightLight = AsNode(glow);
    GameObject* animal = b.Object("animal", parent, {0.5f, 0.5f}, position, {side, side});
    b.Picture(animal, "emoji:1F423");
    item->animalImage = AsNode(animal);
}

// One item of the panel's pages: a card with the picture on top and the recipe below; tapping it
// selects the formula.
GameObject* BuildCardItem(Engine::Scene& scene, GameObject* parent) {
    // A prefab builder is handed just the scene and the parent, so it makes its own UiBuilder.
    UiBuilder b{scene};
    GameObject* card = b.Panel("formula.item", parent, {0.5f, 1}, {0, 0}, kCellSize, {0.5f, 0.5f}, Palette::kPanel,
                               UiBuilder::PanelHits::Root);
    auto* item = card->AddComponent<FormulaItem>();
    // The picture covers y from -32 to 100 and the recipe from -102 to -62, both inside the card's
    // half height of 118.
    AddPicture(b, item, card, {0, 34}, 132);
    GameObject* row = b.Object("recipe", card, {0.5f, 0.5f}, {0, -82}, {kCellSize.x - 12, 40});
    AddRecipeRow(b, item, row, 32, 18, 20, true);
    GameObject* tick = b.Object("selected", card, {1, 1}, {-26, -26}, {44, 44});
    b.Picture(tick, "emoji:2705");
    item->selected = AsNode(tick);
    tick->SetActive(false);
    Button* button = b.PressButton(card, 0.95f);
    // The handler holds a bare pointer to the item, which works because item and button sit on the
    // same card and go away together.
    button->pointerClick.Add([item] { item->OnFormulaClicked(); });
    return card;
}

// One tab: a coloured rounded panel with the rarity's name and a notification dot. The legendary
// tab draws its panel as its first child, a gently swaying skeletal graphic, so that greying it
// tints that child.
FormulaTypeButton* BuildTab(UiBuilder& b, GameObject* row, const char* name, float x, FormulaType type,
                            Color color, const char* labelKey) {
    constexpr Vector2 kSize{204, 84};
    GameObject* tab = b.Object(name, row, {0.5f, 0.5f}, {x, 0}, kSize);
    const bool legend = type == FormulaType::Legendary;
    // For the other tabs the face is the tab itself, so the component and the picture share one
    // object.
    GameObject* face = legend ? b.Object("face", tab, {0.5f, 0.5f}, {0, 0}, kSize) : tab;
    // The legendary face takes no touches. A fully transparent square on the tab takes them
    // instead, so the touch area keeps its size while the face swells.
    b.Picture(face, UiBuilder::RoundedSprite(color), Color::white(), !legend);
    if (legend) {
        b.Picture(tab, "white-square", Color(1, 1, 1, 0), true);
        // Skeletons are registered by name, so the check keeps a second build from registering
        // this one again. It has to be known before SetSkeletonData asks for it below.
        if (!Engine::SkeletonData::Find(kTabSkeleton)) {
            Engine::SkeletonData::Register(kTabSkeleton,
                                           {{kTabShine, 1.8f, [](Engine::SkeletonPose& pose, float t) {
                                                 // One whole sine wave as t goes from 0 to 1 starts
                                                 // and ends at scale 1, so the loop has no jump. The
                                                 // scale peaks at 1.025 at t = 0.25 and is lowest,
                                                 // 0.975, at t = 0.75.
                                                 pose.Scale("", 1 + 0.025f * std::sin(t * 2 * Engine::kPi));
                                             }}});
        }
        auto* shine = face->AddComponent<Engine::SkeletalAnimation>();
        shine->SetSkeletonData(kTabSkeleton);
        shine->SetAnimation(0, kTabShine, true);
    }
    // Wrapping is off so that a long translated name stays on one line.
    b.Words(b.Object("text", tab, {0.5f, 0.5f}, {0, 0}, {kSize.x - 12, kSize.y}), Strings::Get(labelKey), 26,
            true, Color::white())
        ->wordWrap = false;
    b.Dot("notifi", tab)->SetActive(false);
    auto* button = tab->AddComponent<FormulaTypeButton>();
    UiBuilder::PressFeedback(button, 0.94f);
    // A tab that cannot be opened yet is washed out and locked, over the grey the panel tints it.
    GameObject* off = b.Object("off", tab, {0.5f, 0.5f}, {0, 0}, kSize);
    b.Picture(off, UiBuilder::RoundedSprite(Color::white()), Color(1, 1, 1, 0.6f));
    b.Picture(b.Object("lock", off, {0, 1}, {12, -2}, {36, 36}), "emoji:1F512");
    b.FollowInteractions(button, off);
    button->type = type;
    return button;
}

// A page: the scrolling list of items over a hint for an empty page, and its action button.
struct Page {
    // Carries everything that belongs to the tab, including the action button, warning and
    // tutorial pointers added later, so hiding it hides them as well.
    GameObject* root;
    // Parent of the listed cards, inside the masked list.
    GameObject* content;
};

// Every page is put at the same place under the tabs, so two active pages would cover each other.
Page BuildPage(UiBuilder& b, GameObject* details, const char* name) {
    GameObject* page = b.Object(name, details, {0.5f, 1}, {0, kPageTop}, {kDetailsSize.x, 760}, {0.5f, 1});
    GameObject* list = b.Object("list", page, {0.5f, 1}, {0, 0}, kListSize, {0.5f, 1});
    b.Picture(list, "rounded-box", Palette::kWell, true);
    // Cuts off cards scrolled past the edge of the list, which would otherwise be drawn over the
    // tabs and the action button.
    list->AddComponent<Engine::RectMask>();
    GameObject* empty = b.Object("empty", list, {0.5f, 0.5f}, {0, 0}, {kListSize.x - 60, 120});
    b.Words(empty, Strings::Get("FORMULA_EMPTY_LIST"), 32, true, Palette::kSubtleText);
    // Starts with no height, since the number of cards is not known yet. Its pivot is at the top,
    // so added height extends downwards.
    GameObject* content = b.Object("content", list, {0.5f, 1}, {0, 0}, {kListSize.x, 0}, {0.5f, 1});
    auto* grid = list->AddComponent<Screens::Elements::ScrollGrid>();
    grid->content = content;
    grid->emptyHint = empty;
    grid->columns = 3;
    grid->cellSize = kCellSize;
    grid->spacing = {12, 14};
    grid->padding = 14;
    return {page, content};
}

// A caption with a picture after it ("NEW FORMULA  ⚡ 5").
Button* ActionButton(UiBuilder& b, GameObject* page, const char* name, ButtonColors colors,
                     const std::string& caption, const char* picture, const std::string& amount) {
    // All action buttons share this place: the list ends at -600, the warning line is centred at
    // -627 and the button at -700, inside the 760 high page.
    Button* button = b.TextButton(b.Object(name, page, {0.5f, 1}, {0, -700}, kActionSize), caption, 30, colors);
    // TextButton must name its caption child "text", because the result is used at once.
    GameObject* text = button->gameObject()->Find("text");
    const float textWidth = amount.empty() ? 300 : 280;
    text->rectTransform()->Place({0.5f, 0.5f}, {amount.empty() ? 30.0f : -80.0f, 0},
                                 {textWidth, kActionSize.y});
    // With an amount, the caption spans -220 to 60, the icon 84 to 136, and the amount starts at
    // 142. Without one, the icon moves to the front, -176 to -124, and the caption follows from
    // -120 to 180.
    const float iconX = amount.empty() ? -150 : 110;
    b.Picture(b.Object("icon", button->gameObject(), {0.5f, 0.5f}, {iconX, 0}, {52, 52}), picture);
    if (!amount.empty())
        b.Words(
            b.Object("amount", button->gameObject(), {0.5f, 0.5f}, {142, 0}, {100, kActionSize.y}, {0, 0.5f}),
            amount, 32, true, Color::white(), Engine::TextAnchor::MiddleLeft);
    return button;
}

// A line that flashes red to white a few times, then hides.
Text* Warning(UiBuilder& b, GameObject* page, const char* name, const std::string& text) {
    GameObject* object = b.Object(name, page, {0.5f, 1}, {0, -627}, {kListSize.x, 40});
    Engine::Label* label = b.Words(object, text, 30, true, Palette::kWarning);
    auto* flash = object->AddComponent<Engine::ClipAnimation>();
    flash->AddClip("flash", 1.6f, [label](GameObject* o, float t) {
        // Three full waves over the clip: wave is 1 at the start, giving the warning colour, 0 at
        // t = 1/6, giving white, and 1 again at t = 1/3. It also ends on the warning colour, just
        // before the line hides itself.
        const float wave = 0.5f + 0.5f * std::cos(t * 6 * Engine::kPi);
        label->color = Color::Lerp(Color::white(), Palette::kWarning, wave);
        if (t >= 1) o->SetActive(false);
    });
    object->SetActive(false);
    auto* words = object->AddComponent<Text>();
    words->SetText(text);
    return words;
}

// "-1000" and a coin that rise from the buy button and fade.
Node* CoinSpend(UiBuilder& b, GameObject* page) {
    GameObject* spend = b.Object("coin.anim", page, {0.5f, 1}, {0, -700}, {220, 60});
    auto* group = spend->AddComponent<Engine::CanvasGroup>();
    // The coins start right on top of the buy button, so they must let touches through to it.
    group->blocksRaycasts = false;
    // The amount is written out here, so it has to change together with kRareFormulaPrice.
    b.Words(b.Object("text", spend, {0.5f, 0.5f}, {-30, 0}, {150, 60}), "-1000", 40, true, Palette::kWarning);
    b.Picture(b.Object("coin", spend, {0.5f, 0.5f}, {74, 0}, {52, 52}), "emoji:1FA99");
    auto* rise = spend->AddComponent<Engine::ClipAnimation>();
    rise->AddClip("rise", 1.0f, [group](GameObject* o, float t) {
        // Starts at the button's height and climbs 140 units. The squared fade keeps it readable
        // for longer: halfway it is at -630 with alpha still 0.75, and at the end it is at -560
        // and gone.
        o->rectTransform()->SetAnchoredPosition({0, -700 + 140 * t});
        group->alpha = 1 - t * t;
        if (t >= 1) o->SetActive(false);
    });
    spend->SetActive(false);
    return AsNode(spend);
}

// Used by both the panel and the popup. The transparent square makes the touch area kTouch wide
// whatever the size of the drawn circle. The cross is created after the grey disc, so it stays
// visible when the button is disabled.
Button* CloseButton(UiBuilder& b, GameObject* parent, Vector2 anchor, Vector2 position, Color circle) {
    GameObject* close = b.Object("close.button", parent, anchor, position, {Layout::kTouch, Layout::kTouch});
    b.Picture(close, "white-square", Color(1, 1, 1, 0), true);
    b.Picture(b.Object("circle", close, {0.5f, 0.5f}, {0, 0}, {76, 76}), "circle", circle);
    GameObject* off = b.Object("off", close, {0.5f, 0.5f}, {0, 0}, {76, 76});
    b.Picture(off, "circle", Palette::kDisabled);
    b.Words(b.Object("cross", close, {0.5f, 0.5f}, {0, 2}, {76, 76}), "\u2715", 40, true, Palette::kText);
    Button* button = b.PressButton(close, 0.9f);
    b.FollowInteractions(button, off);
    return button;
}

// The offer popup of a legendary formula.
Screens::UnlockLegendFormulaPopup* BuildPopup(UiBuilder& b, GameObject* canvas, Button*& closeButton,
                                              Button*& watchButton) {
    // Sits beside the panel under the canvas, not inside it, so the panel's leaving animation and
    // touch group do not act on the popup. The two buttons are returned through the reference
    // parameters because their handlers need the panel, which does not exist yet.
    GameObject* root = b.Stretched("unlock.legend", canvas);
    root->SetActive(false);
    auto* sorting = root->AddComponent<Engine::Canvas>();
    sorting->overrideSorting = true;
    sorting->sortingOrder = kPanelSortingOrder;
    b.Picture(root, "white-square", Palette::kDimmer, true);

    constexpr Vector2 kSize{620, 880};
    GameObject* panel = b.Panel("panel", root, {0.5f, 0.5f}, {0, -40}, kSize);
    panel->AddComponent<UIAnimation::Scripts::UIShow>();
    GameObject* stand = b.Object("stand", panel, {0.5f, 0.5f}, {0, 110}, {400, 400});
    b.Picture(stand, LabContent::Glow(), Palette::kLegendary.WithAlpha(0.55f));
    // A point without size that only marks where the popup puts its preview, at the centre of the
    // glowing stand.
    GameObject* preview = b.Object("preview", panel, {0.5f, 0.5f}, {0, 110}, {0, 0});
    b.Words(b.Object("info", panel, {0.5f, 0.5f}, {0, -170}, {kSize.x - 80, 120}),
            Strings::Get("LEGEND_UNLOCK_INFO"), 32, true, Palette::kText);
    watchButton = b.TextButton(b.Object("watch.button", panel, {0.5f, 0.5f}, {0, -330}, {440, 110}),
                               Strings::Get("UNLOCK"), 40, Palette::kMain);
    GameObject* watchText = watchButton->gameObject()->Find("text");
    watchText->rectTransform()->Place({0.5f, 0.5f}, {36, 0}, {300, 110});
    b.Picture(b.Object("video", watchButton->gameObject(), {0.5f, 0.5f}, {-140, 0}, {70, 70}), "emoji:1F4FA");

    GameObject* flag = b.Object("flag", panel, {0.5f, 1}, {0, 10}, {480, 100});
    b.Picture(b.Object("ribbon", flag, {0.5f, 0.5f}, {0, 0}, {480, 100}),
              UiBuilder::RoundedSprite(Palette::kLegendary));
    b.Words(b.Object("text", flag, {0.5f, 0.5f}, {0, 0}, {440, 100}), Strings::Get("RARITY_LEGENDARY"), 44,
            true, Color::white());
    b.Picture(b.Object("crown", flag, {0, 0.5f}, {10, 40}, {70, 70}), "emoji:1F451");
    // Must come before SetSkeletonData, which refers to the skeleton by name.
    Screens::UnlockLegendFormulaPopup::RegisterFlagSkeleton();
    auto* skeleton = flag->AddComponent<Engine::SkeletalAnimation>();
    skeleton->SetSkeletonData(Screens::UnlockLegendFormulaPopup::kFlagSkeleton);

    closeButton = CloseButton(b, panel, {1, 1}, {-46, -46}, Palette::kRoundButton);
    auto* popup = root->AddComponent<Screens::UnlockLegendFormulaPopup>();
    popup->flag = skeleton;
    popup->transformParent = preview;
    return popup;
}

}  // namespace

// Lays out one line, "animal = recipe", on a card the caller supplies. The picture ends at -194,
// the equals sign spans -190 to -150 and the row begins at -144. The recipe is aligned left, so a
// short one still starts right after the sign. No tick or button is added, so selected stays
// unset.
FormulaItem* BuildGuideItem(UiBuilder& b, GameObject* card) {
    auto* item = card->AddComponent<FormulaItem>();
    AddPicture(b, item, card, {-236, 0}, 84);
    b.Words(b.Object("equals", card, {0.5f, 0.5f}, {-170, 2}, {40, 60}), "=", 44, true, Palette::kSubtleText);
    GameObject* row = b.Object("recipe", card, {0.5f, 0.5f}, {56, 0}, {400, 64});
    AddRecipeRow(b, item, row, 64, 36, 40, false);
    return item;
}

// Only the picture and its glow: solidItems and pluses stay empty and the bottle sprites are not
// filled in.
FormulaItem* BuildBadgeItem(UiBuilder& b, GameObject* badge) {
    auto* item = badge->AddComponent<FormulaItem>();
    AddPicture(b, item, badge, {0, 0}, 72);
    return item;
}

FormulaPanelParts BuildFormulaPanel(UiBuilder& b, GameObject* canvas) {
    // The panel finds its cards by this name through formulaItemTemplate, so the prefab must be
    // registered before the panel first opens. The check lets the function run again without
    // registering it twice.
    if (!Engine::Prefabs::Has(kFormulaItemPrefab))
        Engine::Prefabs::Register(kFormulaItemPrefab, BuildCardItem);

    GameObject* root = b.Stretched("panel.formula", canvas);
    // Hidden before anything is added, so a half-built panel is not shown. The popup does the
    // same.
    root->SetActive(false);
    auto* sorting = root->AddComponent<Engine::Canvas>();
    sorting->overrideSorting = true;
    sorting->sortingOrder = kPanelSortingOrder;
    b.Picture(root, "white-square", Palette::kDimmer, true);

    GameObject* details = b.Panel("panel.details", root, {0.5f, 1}, {0, -Layout::kTopBand}, kDetailsSize);
    // With the pivot on the top edge, -kTopBand is where the panel begins. The grow-now and close
    // buttons hang from root and rely on this in their own sums.
    details->rectTransform()->pivot = {0.5f, 1};
    auto* popIn = details->AddComponent<UIAnimation::Scripts::UIShow>();
    GameObject* title =
        b.Object("title", details, {0.5f, 1}, {0, -12}, {kDetailsSize.x - 24, kTitleHeight}, {0.5f, 1});
    b.Picture(title, "rounded-panel", Palette::kTitleStrip);
    b.Words(b.Object("text", title, {0.5f, 0.5f}, {0, 0}, {420, kTitleHeight}), Strings::Get("FORMULAS"), 44,
            true, Color::white());

    GameObject* tabs = b.Object("buttons", details, {0.5f, 1}, {0, kTabY}, {kDetailsSize.x, 84});
    // The tabs are 204 wide and 216 apart, which leaves 12 between neighbours.
    FormulaTypeButton* normalTab =
        BuildTab(b, tabs, "normal.button", -216, FormulaType::Normal, Palette::kNormal, "RARITY_NORMAL");
    FormulaTypeButton* rareTab =
        BuildTab(b, tabs, "rare.button", 0, FormulaType::Rare, Palette::kRare, "RARITY_RARE");
    FormulaTypeButton* legendTab =
        BuildTab(b, tabs, "legend.button", 216, FormulaType::Legendary, Palette::kLegendary, "RARITY_LEGENDARY");

    const Page normal = BuildPage(b, details, "normal.formula");
    const Page rare = BuildPage(b, details, "rare.formula");
    const Page legend = BuildPage(b, details, "legend.formula");
    // The amounts on this button and the next come from the panel's constants, so the labels
    // follow a change of price.
    Button* newFormula =
        ActionButton(b, normal.root, "new.formula.button", Palette::kMain, Strings::Get("NEW_FORMULA"),
                     "emoji:26A1", std::to_string(Entities::FormulaPanel::kNewFormulaEnergy));
    Button* buy =
        ActionButton(b, rare.root, "buy.formula.button", Palette::kSecondary, Strings::Get("FORMULA_BUY"),
                     "emoji:1FA99", std::to_string(Entities::FormulaPanel::kRareFormulaPrice));
    Button* video = ActionButton(b, legend.root, "legend.formula.unlock", Palette::kMain,
                                 Strings::Get("UNLOCK"), "emoji:1F4FA", "");
    Text* energyWarning = Warning(b, normal.root, "warning", "");
    Text* coinWarning = Warning(b, rare.root, "not.enough.coin", Strings::Get("NOT_ENOUGH_GOLD"));
    Node* coinAnim = CoinSpend(b, rare.root);

    // A child of root, so it is placed from the top of the screen: 55 is half its height, and its
    // lower edge lies 26 above the bottom of the details panel.
    Button* growNow =
        b.TextButton(b.Object("grow.now.button", root, {0.5f, 1},
                              {0, -(Layout::kTopBand + kDetailsSize.y - 26 - 55)}, {440, 110}),
                     Strings::Get("GROW_NOW"), 40, Palette::kMain);
    // Level with the middle of the title strip, which starts 12 below the panel's top and is
    // kTitleHeight high, and 58 in from the right edge: 686 / 2 - 58 = 285 from the centre.
    Button* close =
        CloseButton(b, root, {0.5f, 1}, {kDetailsSize.x / 2 - 58, -(Layout::kTopBand + 12 + kTitleHeight / 2)},
                    Color::white());
    b.FollowInteractions(growNow, {440, 110});

    // Each pointer hangs from the object that holds its target, so the ones on a page disappear
    // with that page. They all start hidden.
    GameObject* pointNew = b.Pointer("tutorial.new.formula", normal.root, {0.5f, 1}, {170, -760}, 0);
    GameObject* pointItem = b.Pointer("tutorial.item.formula", normal.root, {0.5f, 1}, {60, -230}, 0);
    GameObject* pointGrow =
        b.Pointer("tutorial.grow.now", root, {0.5f, 1}, {160, -(Layout::kTopBand + kDetailsSize.y + 10)}, 0);
    GameObject* pointRare = b.Pointer("tutorial.rare.button", tabs, {0.5f, 0.5f}, {60, -60}, 0);
    GameObject* pointBuy = b.Pointer("tutorial.unlock.by.coin", rare.root, {0.5f, 1}, {170, -760}, 0);
    for (GameObject* pointer : {pointNew, pointItem, pointGrow, pointRare, pointBuy})
        pointer->SetActive(false);

    FormulaPanelParts parts;
    Button* watch = nullptr;
    // Built before the panel component, which needs the popup in unlockLegendPopup and its buttons
    // for the handlers.
    parts.popup = BuildPopup(b, canvas, parts.popupCloseButton, watch);

    // The grow-now and close buttons pop and leave with the panel.
    popIn->companions = {growNow->transform(), close->transform()};
    auto* panel = root->AddComponent<Entities::FormulaPanel>(normalTab, rareTab, legendTab);
    panel->popIn = popIn;
    // Placed on root and not on details, so that it also covers the grow-now and close buttons.
    panel->touches = root->AddComponent<Engine::CanvasGroup>();
    panel->formulaItemTemplate = kFormulaItemPrefab;
    panel->parentNormalList = AsNode(normal.root);
    panel->parentRareList = AsNode(rare.root);
    panel->parentLegendList = AsNode(legend.root);
    panel->normalContent = AsNode(normal.content);
    panel->rareContent = AsNode(rare.content);
    panel->legendContent = AsNode(legend.content);
    panel->newFormulaButton = newFormula;
    panel->unlockByCoinButton = buy;
    panel->unlockByVideoButton = video;
    panel->unlockLegendPopup = parts.popup;
    panel->tutorialRareButton = AsNode(pointRare);
    panel->tutorialUnlockByCoin = AsNode(pointBuy);
    panel->coinAnim = coinAnim;
    // The coin warning has fixed words and is kept as a plain Node to show or hide. The energy
    // warning is kept as Text, so its words can be changed.
    panel->notEnoughCoin = coinWarning;
    panel->unlockNormalWarning = energyWarning;
    panel->growNowButton = growNow;
    panel->tutorialNewFormula = AsNode(pointNew);
    panel->tutorialItemFormula = AsNode(pointItem);
    panel->tutorialGrowNow = AsNode(pointGrow);
    panel->closeButton = close;

    // The handlers hold a bare panel pointer. The watch button and the popup's close button live
    // under the popup's root, and the panel points back at the popup, so the two roots must be
    // destroyed together. The panel's own close button gets no handler here and is passed on in
    // parts.closeButton.
    newFormula->pointerClick.Add([panel] { panel->OnNewFormulaButtonClicked(); });
    buy->pointerClick.Add([panel] { panel->UnlockByGold(); });
    video->pointerClick.Add([panel] { panel->OnUnlockLegendClicked(); });
    watch->pointerClick.Add([panel] { panel->UnlockByVideo(); });
    parts.popupCloseButton->pointerClick.Add([panel] { panel->CloseUnlockLegendPopup(); });
    growNow->pointerClick.Add([panel] { panel->OnGrowNowButtonClicked(); });
    parts.panel = panel;
    parts.closeButton = close;
    return parts;
}

}  // namespace Tavorin
