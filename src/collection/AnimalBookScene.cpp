/*
 * Builds the animal book's object tree in code and gives each component pointers to the parts it
 * works with. BuildAnimalBook registers the row prefab, then lays out the panel, the tabs and the
 * list, and last the merge and collect popups under the same root. BuildRow is only registered
 * there; it runs later, when the book instantiates a row for its list. The helpers return the main
 * part and pass further nodes out through reference parameters. The root and both popups are left
 * inactive, so nothing shows until a popup's own Show.
 */
#include "src/collection/AnimalBookScene.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "src/collection/AnimalBookItem.h"
#include "src/collection/AnimalBookPopup.h"
#include "src/collection/PopupCollectAnimal.h"
#include "src/collection/PopupMergeInBook.h"
#include "src/core/Button.h"
#include "src/core/Strings.h"
#include "src/core/UIShow.h"
#include "src/core/UiBuilder.h"
#include "src/lab/LabContent.h"
#include "src/merge/ParticleEffect.h"

namespace Tavorin {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Screens::AnimalBookPopup;
using Screens::Elements::AnimalBookItem;

namespace {

// Above the screens, below the currency bar: coins and energy stay in sight while merging.
constexpr int kBookSortingOrder = 4;
// The widths nest: the list leaves 20 on each side of the book (686 - 646 = 40), and a card leaves
// 8 on each side of the list. A card is 262 high in a row of 280, which makes a gap of 18 between
// neighbours.
constexpr Vector2 kBookSize{686, 1150};
constexpr float kTitleHeight = 80;
constexpr Vector2 kListSize{646, 906};
constexpr Vector2 kCardSize{630, 262};
constexpr float kSlot = 118;
// Slots sit below the card's centre to clear the name: their top edge is at -22 + 59 = 37, while
// the name's box ends 66 below the card's top, at 131 - 66 = 65.
constexpr float kSlotY = -22;
constexpr Vector2 kRowButton{176, 96};
constexpr Vector2 kPopupSize{620, 900};

// Adds a component on each call, so it is called once per object; the Node is what the screens
// hold to show or hide the object.
Node* AsNode(GameObject* object) {
    return object->AddComponent<Node>();
}

Button* CloseButton(UiBuilder& b, GameObject* parent, Vector2 position) {
    // The clear square gives the button its touch area, while the visible circle and cross have a
    // fixed size of 72.
    GameObject* close = b.Object("close.button", parent, {1, 1}, position, {Layout::kTouch, Layout::kTouch});
    b.Picture(close, "white-square", Color::clear(), true);
    b.Picture(b.Object("circle", close, {0.5f, 0.5f}, {0, 0}, {72, 72}), "circle", Palette::kRoundButton);
    b.Words(b.Object("cross", close, {0.5f, 0.5f}, {0, 2}, {72, 72}), "\u2715", 38, true, Palette::kText);
    return b.PressButton(close, 0.9f);
}

// A title strip across the top of a panel.
void TitleStrip(UiBuilder& b, GameObject* parent, float width, const char* key, float textWidth) {
    // The pivot is at the top centre, so -12 is the gap above the strip, and the width less 24
    // leaves the same 12 on either side. The text width is passed in because some panels have a
    // close button in the corner: 686 - 240 = 446 keeps 120 free on each side, and the button's
    // circle reaches 58 + 36 = 94 inwards.
    GameObject* strip = b.Object("title", parent, {0.5f, 1}, {0, -12}, {width - 24, kTitleHeight}, {0.5f, 1});
    b.Picture(strip, "rounded-panel", Palette::kTitleStrip);
    b.Words(b.Object("text", strip, {0.5f, 0.5f}, {0, 0}, {textWidth, kTitleHeight}), Strings::Get(key), 44,
            true, Palette::kButtonText);
}

// A round well with the animal's silhouette and, over it, its picture once made.
void Slot(UiBuilder& b, GameObject* card, const char* name, float x, float side, Node*& shadow,
          Node*& picture) {
    GameObject* slot = b.Object(name, card, {0.5f, 0.5f}, {x, kSlotY}, {side, side});
    b.Picture(slot, "circle", Palette::kWell);
    // Built before the picture, so that the picture is drawn over it. Both are 22 smaller than the
    // well, which leaves a rim of 11 all round.
    GameObject* silhouette = b.Object("shadow", slot, {0.5f, 0.5f}, {0, 0}, {side - 22, side - 22});
    b.Picture(silhouette, "emoji:1F423", Palette::kSlotSilhouette);
    shadow = AsNode(silhouette);
    GameObject* image = b.Object("animal", slot, {0.5f, 0.5f}, {0, 0}, {side - 22, side - 22});
    b.Picture(image, "emoji:1F423");
    picture = AsNode(image);
}

// The empty and the filled mark under a slot.
void Marks(UiBuilder& b, GameObject* card, const char* name, float x, Node*& empty, Node*& done) {
    // Places the mark at the slot's lower right: for the first slot x is -242 + 59 - 14 = -197 and
    // y is -22 - 59 + 14 = -67. It ends at -177, just short of the second slot, which begins at
    // -171.
    GameObject* mark =
        b.Object(name, card, {0.5f, 0.5f}, {x + kSlot / 2 - 14, kSlotY - kSlot / 2 + 14}, {40, 40});
    GameObject* ring = b.Object("empty", mark, {0.5f, 0.5f}, {0, 0}, {34, 34});
    b.Picture(ring, "circle", Palette::kDisabled);
    empty = AsNode(ring);
    GameObject* tick = b.Object("done", mark, {0.5f, 0.5f}, {0, 0}, {40, 40});
    b.Picture(tick, "emoji:2705");
    done = AsNode(tick);
}

// A face over the row's button, with its own caption: it hides the button's own.
Node* ButtonCover(UiBuilder& b, GameObject* button, const char* name, Color face,
                  const std::string& caption) {
    // Has the button's own size, so it must follow kRowButton to keep hiding the face and caption
    // beneath.
    GameObject* cover = b.Object(name, button, {0.5f, 0.5f}, {0, 0}, kRowButton);
    b.Picture(cover, UiBuilder::RoundedSprite(face));
    b.Words(b.Object("text", cover, {0.5f, 0.5f}, {0, 0}, {kRowButton.x - 20, kRowButton.y - 8}), caption, 26,
            true, Palette::kButtonText);
    return AsNode(cover);
}

// Has the form the prefab registry calls, with only a scene and a parent, so it makes its own
// UiBuilder. The item's pointers are filled in here, for each row anew.
GameObject* BuildRow(Engine::Scene& scene, GameObject* parent) {
    UiBuilder b{scene};
    GameObject* row = scene.CreateUIObject(AnimalBookPopup::kRowPrefab, parent);
    Engine::RectTransform* rt = row->rectTransform();
    // Anchored to both upper corners with no extra width, the row stretches across its parent and
    // hangs from the top. The height is the constant that CellSize reports to the list, so the two
    // cannot drift apart.
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    rt->sizeDelta = {0, AnimalBookPopup::kRowHeight};
    auto* item = row->AddComponent<AnimalBookItem>();
    GameObject* card = b.Panel("card", row, {0.5f, 0.5f}, {0, 0}, kCardSize);

    GameObject* name = b.Object("name", card, {0, 1}, {26, -14}, {kCardSize.x - 52, 52}, {0, 1});
    Engine::Label* label = b.Words(name, "", 30, true, Palette::kText, Engine::TextAnchor::MiddleLeft);
    label->fitToBox = false;
    label->maxLines = 1;
    item->animalNameText = name->AddComponent<Text>();

    // The offsets fill the card from left to right. Slots of 118 centred at -242 and -112 end at
    // -53, the arrow takes -53 to -17, the grown form -16 to 108 and the button 125 to 301. That
    // leaves 14 at both edges of the 630 wide card, so moving or widening one part means shifting
    // its neighbours.
    constexpr float kFirst = -242, kSecond = -112;
    Slot(b, card, "slot.1", kFirst, kSlot, item->animal1ShadowImage, item->animal1Image);
    Slot(b, card, "slot.2", kSecond, kSlot, item->animal2ShadowImage, item->animal2Image);
    Marks(b, card, "mark.1", kFirst, item->check1, item->check1Done);
    Marks(b, card, "mark.2", kSecond, item->check2, item->check2Done);
    b.Words(b.Object("arrow", card, {0.5f, 0.5f}, {-35, kSlotY}, {36, 60}), "\u2192", 36, true,
            Palette::kSubtleText);
    Slot(b, card, "grown", 46, 124, item->mergedAnimalImageShadow, item->mergedAnimalImage);
    // The grown form's silhouette is a flat picture of its own, drawn untinted.
    item->mergedAnimalImageShadow->gameObject()->GetComponent<Engine::Image>()->color = Color::white();

    GameObject* action = b.Object("merge.button", card, {0.5f, 0.5f}, {213, kSlotY}, kRowButton);
    item->mergeButton = b.TextButton(action, Strings::Get("BOOK_MERGE"), 28, Palette::kMain);
    // The covers are added after the button's own caption and so lie on top of it. With both
    // hidden, the plain merge button shows.
    item->mergeNotAvailable =
        ButtonCover(b, action, "not.available", Palette::kDisabled, Strings::Get("BOOK_MERGE"));
    item->merge1 =
        ButtonCover(b, action, "merge.1", Palette::kSecondaryButton, Strings::Get("BOOK_ONE_MORE"));
    // The handler holds the row's own item, and both belong to the same row object.
    item->mergeButton->pointerClick.Add([item] { item->OnMergeButtonClicked(); });
    return row;
}

// One tab: its rarity's colour, pale until chosen.
Button* Tab(UiBuilder& b, GameObject* row, const char* name, float x, Color color, const char* key,
            Node*& selected) {
    // Tabs are 204 wide and placed 216 apart, which leaves gaps of 12; the three take 636 of the
    // book's 686.
    constexpr Vector2 kSize{204, 84};
    GameObject* tab = b.Object(name, row, {0.5f, 0.5f}, {x, 0}, kSize);
    b.Picture(tab, UiBuilder::RoundedSprite(color), Color(1, 1, 1, 0.4f), true);
    // The full-strength face lies over the pale one and starts hidden; OnTabSelected shows it for
    // the chosen tab.
    GameObject* chosen = b.Object("selected", tab, {0.5f, 0.5f}, {0, 0}, kSize);
    b.Picture(chosen, UiBuilder::RoundedSprite(color));
    chosen->SetActive(false);
    selected = AsNode(chosen);
    // The caption is built last, so it stays readable above both faces.
    Engine::Label* label = b.Words(b.Object("text", tab, {0.5f, 0.5f}, {0, 0}, {kSize.x - 16, kSize.y}),
                                   Strings::Get(key), 26, true, Palette::kText);
    label->wordWrap = false;
    return b.PressButton(tab, 0.94f);
}

ParticleEffect* Effect(UiBuilder& b, GameObject* parent, const char* name, const char* sprite, int count,
                       float size, Vector2 speed, float lifetime) {
    // Offset by 80 like the merge popup's stand and model, so the burst starts from the middle of
    // the animal.
    GameObject* object = b.Object(name, parent, {0.5f, 0.5f}, {0, 80}, {10, 10});
    Engine::ParticleSystem* particles =
        b.Burst(object, Engine::Sprites::Get(sprite), count, size, speed, lifetime);
    particles->gravity = {0, -300, 0};
    // Hidden until the effect is wanted, so the burst is not seen when the popup opens.
    object->SetActive(false);
    return object->AddComponent<ParticleEffect>();
}

// A dimmed popup over the book with its panel.
GameObject* PopupPanel(UiBuilder& b, GameObject* book, const char* name, Vector2 size, GameObject*& panel) {
    // Returns the dimmed root, which carries the popup component, and hands out the panel for the
    // contents. UIShow goes on the panel alone, so the dimmer does not take part in its animation.
    GameObject* root = b.Stretched(name, book);
    b.Picture(root, "white-square", Palette::kDimmer, true);
    panel = b.Panel("panel", root, {0.5f, 0.5f}, {0, -40}, size);
    panel->AddComponent<UIAnimation::Scripts::UIShow>();
    root->SetActive(false);
    return root;
}

Screens::PopupMergeInBook* BuildMergePopup(UiBuilder& b, GameObject* book) {
    GameObject* panel = nullptr;
    GameObject* root = PopupPanel(b, book, "popup.merge.animal", kPopupSize, panel);
    auto* popup = root->AddComponent<Screens::PopupMergeInBook>();

    // Title, explanation and cost share one group, so the popup can hide them together through
    // titleGroup.
    GameObject* title = b.Stretched("title.group", panel);
    TitleStrip(b, title, kPopupSize.x, "MERGE", kPopupSize.x - 80);
    b.Words(b.Object("info", title, {0.5f, 1}, {0, -150}, {kPopupSize.x - 80, 90}),
            Strings::Get("BOOK_MERGE_INFO"), 32, false, Palette::kText);
    GameObject* cost = b.Object("cost", title, {0.5f, 0.5f}, {0, -125}, {360, 60});
    b.Picture(b.Object("coin", cost, {0.5f, 0.5f}, {-150, 0}, {52, 52}), "emoji:1FA99");
    // The price is printed from the popup's own constants, so a change there reaches the text too.
    b.Words(b.Object("coins", cost, {0.5f, 0.5f}, {-60, 0}, {110, 60}),
            std::to_string(Screens::PopupMergeInBook::kCoinCost), 36, true, Palette::kText);
    b.Picture(b.Object("energy", cost, {0.5f, 0.5f}, {50, 0}, {52, 52}), "emoji:26A1");
    b.Words(b.Object("energies", cost, {0.5f, 0.5f}, {120, 0}, {70, 60}),
            std::to_string(Screens::PopupMergeInBook::kEnergyCost), 36, true, Palette::kText);
    popup->titleGroup = AsNode(title);

    GameObject* stand = b.Object("stand", panel, {0.5f, 0.5f}, {0, 80}, {380, 380});
    b.Picture(stand, Data::LabContent::Glow(), Palette::kNewGlow.WithAlpha(0.8f));
    // A point without size at the centre of the stand, under which the model is placed.
    popup->transformParent = b.Object("model", panel, {0.5f, 0.5f}, {0, 80}, {0, 0});
    popup->mergeEffect = Effect(b, panel, "effect.merge", "emoji:2728", 24, 44, {120, 320}, 1.2f);
    popup->effectExplosion = Effect(b, panel, "effect.explosion", "emoji:1F389", 30, 52, {220, 460}, 1.2f);

    // Fits a narrow band: measured from the panel's bottom it covers 237 to 293, between the merge
    // button, which ends at 235, and the cost line, which begins at 295.
    GameObject* warning = b.Object("not.enough", panel, {0.5f, 0.5f}, {0, -185}, {kPopupSize.x - 60, 56});
    b.Words(warning, Strings::Get("NOT_ENOUGH_GOLD"), 32, true, Palette::kWarning);
    warning->SetActive(false);
    popup->notEnough = warning->AddComponent<Text>();

    popup->buttonMerge = b.TextButton(b.Object("button.merge", panel, {0.5f, 0}, {0, 180}, {440, 110}),
                                      Strings::Get("MERGE"), 40, Palette::kMain);
    popup->buttonCancel = b.TextButton(b.Object("button.cancel", panel, {0.5f, 0}, {0, 70}, {440, 96}),
                                       Strings::Get("CANCEL"), 34, Palette::kSecondary);
    // Claim covers 85 to 195 from the bottom and overlaps both merge (125 to 235) and cancel (22
    // to 118). It must therefore not be visible together with them, and it starts hidden.
    popup->buttonClaim = b.TextButton(b.Object("button.claim", panel, {0.5f, 0}, {0, 140}, {440, 110}),
                                      Strings::Get("CLAIM"), 40, Palette::kMain);
    popup->buttonClaim->gameObject()->SetActive(false);
    popup->buttonMerge->pointerClick.Add([popup] { popup->OnMergeButtonClicked(); });
    popup->buttonCancel->pointerClick.Add([popup] { popup->CloseButtonClicked(); });
    popup->buttonClaim->pointerClick.Add([popup] { popup->OnClaimButtonClicked(); });
    return popup;
}

Screens::PopupCollectAnimal* BuildCollectPopup(UiBuilder& b, GameObject* book) {
    constexpr Vector2 kSize{620, 800};
    GameObject* panel = nullptr;
    GameObject* root = PopupPanel(b, book, "popup.collect.animal", kSize, panel);
    auto* popup = root->AddComponent<Screens::PopupCollectAnimal>();
    // The title is narrower than in the merge popup, because this panel has a close button in its
    // corner.
    TitleStrip(b, panel, kSize.x, "COLLECT", kSize.x - 240);
    GameObject* stand = b.Object("stand", panel, {0.5f, 0.5f}, {0, 150}, {300, 300});
    b.Picture(stand, Data::LabContent::Glow(), Palette::kNewGlow.WithAlpha(0.8f));
    GameObject* animal = b.Object("animal", panel, {0.5f, 0.5f}, {0, 150}, {220, 220});
    b.Picture(animal, "emoji:1F423");
    popup->animalImage = AsNode(animal);
    b.Words(b.Object("info", panel, {0.5f, 0.5f}, {0, -40}, {kSize.x - 80, 100}),
            Strings::Get("BOOK_COLLECT_INFO"), 32, false, Palette::kText);

    Button* grow = b.TextButton(b.Object("button.growanother", panel, {0.5f, 0}, {0, 196}, {440, 110}),
                                Strings::Get("GROW_ANOTHER"), 36, Palette::kMain);
    GameObject* getObject = b.Object("button.get1now", panel, {0.5f, 0}, {0, 72}, {440, 104});
    Button* get = b.TextButton(getObject, Strings::Get("BOOK_GET_ONE_NOW"), 34, Palette::kVideo);
    // Makes room for the video picture: the caption now runs from -124 to 196, and the picture
    // ends at -138. It relies on TextButton naming its caption "text".
    getObject->Find("text")->rectTransform()->Place({0.5f, 0.5f}, {36, 0}, {320, 100});
    b.Picture(b.Object("video", getObject, {0.5f, 0.5f}, {-170, 0}, {64, 64}), "emoji:1F4FA");
    Button* close = CloseButton(b, panel, {-58, -52});
    grow->pointerClick.Add([popup] { popup->OnGrowAnotherButtonClicked(); });
    get->pointerClick.Add([popup] { popup->GetNowButtonClicked(); });
    close->pointerClick.Add([popup] { popup->OnCloseButtonClicked(); });
    return popup;
}

}  // namespace

AnimalBookPopup* BuildAnimalBook(UiBuilder& b, GameObject* canvas) {
    // The registry may already hold the row from an earlier build of the scene, so it is
    // registered only when absent.
    if (!Engine::Prefabs::Has(AnimalBookPopup::kRowPrefab))
        Engine::Prefabs::Register(AnimalBookPopup::kRowPrefab, BuildRow);

    GameObject* root = b.Stretched("popup.animals.book", canvas);
    auto* sorting = root->AddComponent<Engine::Canvas>();
    // Lets the book use its own sorting order instead of that of the canvas it hangs in.
    sorting->overrideSorting = true;
    sorting->sortingOrder = kBookSortingOrder;
    b.Picture(root, "white-square", Palette::kDimmer, true);
    // The pointers below must be set before Initialize runs, because it connects the list and the
    // tab buttons only once and passes over those that are null.
    auto* book = root->AddComponent<AnimalBookPopup>();

    GameObject* main = b.Panel("main", root, {0.5f, 1}, {0, -Layout::kTopBand}, kBookSize, {0.5f, 1});
    main->AddComponent<UIAnimation::Scripts::UIShow>();
    TitleStrip(b, main, kBookSize.x, "ANIMAL_BOOK", kBookSize.x - 240);
    GameObject* content = b.Stretched("content", main);

    // The tabs cover 108 to 192 below the panel's top, between the title strip, which ends at 92,
    // and the list, which starts at 212.
    GameObject* tabs = b.Object("buttons", content, {0.5f, 1}, {0, -150}, {kBookSize.x, 84});
    book->normalButton =
        Tab(b, tabs, "button.normal", -216, Palette::kNormal, "RARITY_NORMAL", book->normalSelected);
    book->rareButton = Tab(b, tabs, "button.rare", 0, Palette::kRare, "RARITY_RARE", book->rareSelected);
    book->legendButton =
        Tab(b, tabs, "button.legend", 216, Palette::kLegendary, "RARITY_LEGENDARY", book->legendSelected);

    // The well is the backdrop and has the same place and size as the list, so the two must be
    // changed together. Starting at 212 with a height of 906 they end at 1118, which leaves 32 of
    // the panel below.
    GameObject* well = b.Object("well", content, {0.5f, 1}, {0, -212}, kListSize, {0.5f, 1});
    b.Picture(well, "rounded-box", Palette::kWell);
    GameObject* list = b.Object("Scroller", content, {0.5f, 1}, {0, -212}, kListSize, {0.5f, 1});
    // An invisible picture over the whole list, so that a drag can also begin in the gaps between
    // cards.
    b.Picture(list, "white-square", Color::clear(), true);
    book->scroller = list->AddComponent<Engine::ScrollList>();
    book->scroller->paddingTop = 6;
    book->scroller->paddingBottom = 6;

    Button* close = CloseButton(b, content, {-58, -52});
    close->pointerClick.Add([book] { book->Hide(); });

    // The popups come after the main panel under the same root, so they are drawn over it and
    // disappear with the book.
    book->popupMergeInBook = BuildMergePopup(b, root);
    book->popupCollectAnimal = BuildCollectPopup(b, root);
    root->SetActive(false);
    return book;
}

}  // namespace Tavorin
