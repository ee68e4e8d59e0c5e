#include "src/room/RoomScene.h"

#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "src/collection/AnimalBookPopup.h"
#include "src/core/Button.h"
#include "src/core/SceneContext.h"
#include "src/core/Palette.h"
#include "src/core/Strings.h"
#include "src/core/UiBuilder.h"
#include "src/core/UIShow.h"
#include "src/lab/FormulaPanel.h"
#include "src/lab/UnlockLegendFormulaPopup.h"
#include "src/room/ButtonNotifi.h"
#include "src/room/FoodButton.h"
#include "src/room/FoodExpand.h"
#include "src/room/MainCamera.h"
#include "src/room/RoomContent.h"
#include "src/room/PopupOutfit.h"
#include "src/room/Room.h"
#include "src/room/RoomSceneParts.h"
#include "src/room/RoomView.h"

namespace Tavorin {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

namespace {

// Popups draw above the currency bar.
constexpr int kPopupSortingOrder = 6;
constexpr float kBottomY = 100;
constexpr float kBottomHeight = 124;
constexpr float kIconButton = 104;
constexpr float kColumnX = Layout::kMargin + kIconButton / 2;
constexpr float kFirstRowY = -184;
constexpr float kRowStep = 150;
constexpr float kFoodButton = 112;
constexpr float kFoodRow = 132;

struct RoomBuilder {
    UiBuilder& kit;
    SceneContext& context;
    Screens::Room* room = nullptr;
    GameObject* root = nullptr;
    GameObject* panel = nullptr;

    template <class F>
    Button* Bind(Button* button, F f) {
        button->pointerClick.Add([r = room, f] { (r->*f)(); });
        return button;
    }

    // A round picture button with its name under it.
    Button* IconButton(const char* name, Vector2 anchor, Vector2 position, const char* sprite, const char* key) {
        GameObject* object = kit.Object(name, panel, anchor, position, {kIconButton, kIconButton});
        Button* button = kit.IconButton(object, sprite, 64, Color::white());
        // Kept inside the screen's edge under the side columns.
        GameObject* label = kit.Object("label", object, {0.5f, 0}, {0, -6}, {2 * kColumnX - 8, 40}, {0.5f, 1});
        kit.Words(label, Strings::Get(key), 18, true, Palette::kText);
        return button;
    }

    // A dimmed, touch-blocking popup over the screen with a rounded panel and its close button.
    GameObject* Popup(const char* name, Vector2 size, const char* titleKey, GameObject*& panelOut, Button*& close) {
        GameObject* popup = kit.Stretched(name, root);
        auto* canvas = popup->AddComponent<Engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = kPopupSortingOrder;
        kit.Picture(popup, "white-square", Palette::kDimmer, true);
        panelOut = kit.Panel("panel", popup, {0.5f, 0.5f}, {0, 0}, size);
        panelOut->AddComponent<UIAnimation::Scripts::UIShow>();
        GameObject* strip = kit.Object("title", panelOut, {0.5f, 1}, {0, -12}, {size.x - 24, 76}, {0.5f, 1});
        kit.Picture(strip, "rounded-panel", Palette::kTitleStrip);
        kit.Words(kit.Object("text", strip, {0.5f, 0.5f}, {0, 0}, {size.x - 160, 76}), Strings::Get(titleKey), 36,
                  true, Color::white());
        close = CloseButton(panelOut);
        popup->SetActive(false);
        return popup;
    }

    Button* CloseButton(GameObject* parent) {
        GameObject* object = kit.Object("button.close", parent, {1, 1}, {-8, 8}, {kIconButton, kIconButton}, {1, 1});
        kit.Picture(object, "white-square", Color::clear(), true);
        GameObject* face = kit.Object("face", object, {0.5f, 0.5f}, {0, 0}, {72, 72});
        kit.Picture(face, "circle", Palette::kWarning);
        kit.Words(kit.Object("sign", face, {0.5f, 0.5f}, {0, 2}, {72, 72}), "\u2715", 36, true, Color::white());
        return kit.PressButton(object, 0.9);
    }

    // A video button: the television and a word.
    Button* VideoButton(GameObject* parent, const char* name, Vector2 position, Vector2 size, const std::string& text) {
        GameObject* object = kit.Object(name, parent, {0.5f, 0.5f}, position, size);
        Button* button = kit.TextButton(object, text, 32, Palette::kSecondary);
        object->Find("text")->rectTransform()->Place({0.5f, 0.5f}, {36, 0}, {size.x - 100, size.y});
        kit.Picture(kit.Object("video", object, {0, 0.5f}, {50, 0}, {60, 60}), "emoji:1F4FA");
        return button;
    }

    // A hint bubble with a pointing finger, on the content panel: a selection hides it too.
    Node* Hint(const char* name, Vector2 anchor, Vector2 position, Vector2 size, const char* key) {
        GameObject* hint = kit.Panel(name, panel, anchor, position, size, {0.5f, 0});
        kit.Words(kit.Object("text", hint, {0.5f, 0.5f}, {0, 0}, {size.x - 40, size.y - 16}), Strings::Get(key), 28,
                  true, Palette::kText, Engine::TextAnchor::MiddleCenter, true);
        GameObject* finger = kit.Object("finger", hint, {0.5f, 0}, {0, -36}, {64, 64});
        kit.Picture(finger, "emoji:1F447");
        auto* bob = finger->AddComponent<Engine::ClipAnimation>();
        bob->AddClip("point", Engine::ClipShape::Float, 1.2f, true, 10);
        bob->playAutomatically = true;
        hint->SetActive(false);
        return hint->AddComponent<Node>();
    }

    // A warning pill that the room flashes red and white.
    Text* Warning(const char* name, float y, const char* key) {
        GameObject* object = kit.Object(name, root, {0.5f, 0.5f}, {0, y}, {620, 84});
        kit.Picture(object, "rounded-panel", Color::white());
        kit.Words(kit.Object("text", object, {0.5f, 0.5f}, {0, 0}, {580, 84}), Strings::Get(key), 34, true, Palette::kText);
        object->SetActive(false);
        return object->AddComponent<Text>();
    }

    void BottomRow() {
        GameObject* grow = kit.Object("button.grow", panel, {0.5f, 0}, {-38, kBottomY}, {330, kBottomHeight});
        room->buttonGrow = Bind(kit.TextButton(grow, Strings::Get("GROW"), 40, Palette::kMain),
                                &Screens::Room::OnGrowButtonClicked);
        grow->Find("text")->rectTransform()->Place({0.5f, 0.5f}, {40, 0}, {244, kBottomHeight});
        kit.Picture(kit.Object("icon", grow, {0, 0.5f}, {62, 0}, {72, 72}), "emoji:1F9EA");
        auto* attention = grow->AddComponent<Engine::ClipAnimation>();
        attention->AddClip("attention", Engine::ClipShape::Pulse, 0.9f, true, 0.06f);
        room->grownotifiAnim = attention;

        GameObject* find = kit.Object("button.find.formula", panel, {1, 0}, {-Layout::kMargin - 100, kBottomY},
                                      {200, kBottomHeight});
        room->buttonFindFormula =
            Bind(kit.TextButton(find, Strings::Get("FIND_FORMULA"), 22, Palette::kSecondary),
                 &Screens::Room::OnFindFormulaButtonClicked);
        find->Find("text")->rectTransform()->Place({0.5f, 0.5f}, {0, 10}, {180, 80});
        GameObject* cost = kit.Object("cost", find, {0.5f, 0}, {0, 8}, {120, 36}, {0.5f, 0});
        kit.Picture(kit.Object("energy", cost, {0, 0.5f}, {30, 0}, {32, 32}), "emoji:26A1");
        kit.Words(kit.Object("text", cost, {0, 0.5f}, {50, 0}, {60, 36}, {0, 0.5f}),
                  std::to_string(Screens::Room::kMiniGameEnergy), 28, true, Color::white(),
                  Engine::TextAnchor::MiddleLeft);
    }

    void Columns() {
        room->buttonDecor = Bind(IconButton("button.decor", {0, 1}, {kColumnX, kFirstRowY}, "emoji:1FAB4", "ROOM_DECOR"),
                                 &Screens::Room::OnDecorButtonClicked);
        room->buttonAnimalBook =
            Bind(IconButton("button.book", {0, 1}, {kColumnX, kFirstRowY - kRowStep}, "emoji:1F4D6", "ROOM_BOOK"),
                 &Screens::Room::OnAnimalBookButtonClicked);
        if (Screens::AnimalBookPopup* book = context.animalBook)
            room->buttonAnimalBook->pointerClick.Add([book] { book->Show(); });
        Button* daily = Bind(IconButton("button.daily", {1, 1}, {-kColumnX, kFirstRowY}, "emoji:1F5D3-FE0F", "ROOM_DAILY"),
                             &Screens::Room::OnDailyRewardButtonClicked);
        // The calendar wiggles until it is opened.
        GameObject* calendar = daily->gameObject()->Find("icon");
        auto* wiggle = calendar->AddComponent<Engine::ClipAnimation>();
        wiggle->AddClip("alert", Engine::ClipShape::Shake, 1.2f, true, 12);
        auto* notifi = daily->gameObject()->AddComponent<Entities::ButtonNotifi>();
        notifi->alertAnim = wiggle;
        notifi->animated = calendar->AddComponent<Node>();
        daily->pointerClick.Add([notifi] { notifi->OnClicked(); });
        Bind(IconButton("button.settings", {1, 1}, {-kColumnX, kFirstRowY - kRowStep}, "emoji:2699-FE0F", "SETTINGS"),
             &Screens::Room::OnSettingButtonClicked);
        // The day-night switch comes with the night; until then it only answers the touch.
        IconButton("button.daynight", {1, 1}, {-kColumnX, kFirstRowY - 2 * kRowStep}, "emoji:2600-FE0F", "ROOM_DAY");
    }

    void Tutorials() {
        room->tutorialGrow = Hint("tutorial.grow", {0.5f, 0}, {-38, kBottomY + 110}, {520, 110}, "TUTORIAL_GROW");
        room->tutorialFindFormula = Hint("tutorial.find.formula", {1, 0}, {-Layout::kMargin - 170, kBottomY + 110},
                                         {330, 130}, "TUTORIAL_FIND_FORMULA");

        // Below the side columns and their labels.
        GameObject* feed = kit.Panel("tutorial.feed", root, {0.5f, 0.5f}, {0, -90}, {600, 300});
        kit.Words(kit.Object("text", feed, {0.5f, 1}, {0, -30}, {540, 140}, {0.5f, 1}), Strings::Get("TUTORIAL_FEED"),
                  32, true, Palette::kText, Engine::TextAnchor::MiddleCenter, true);
        GameObject* ok = kit.Object("button.ok", feed, {0.5f, 0}, {0, 30}, {380, 96}, {0.5f, 0});
        Bind(kit.TextButton(ok, Strings::Get("GOT_IT"), 34, Palette::kMain),
             &Screens::Room::OnCloseFeedTutorial);
        feed->SetActive(false);
        room->tutorialFeed = feed->AddComponent<Node>();
    }

    void Messages() {
        room->notEnoughCoinText = Warning("not.enough.coin", 260, "NOT_ENOUGH_GOLD");
        room->notAvailableText = Warning("not.available", 260, "ALL_DECOR_UNLOCKED");

        GameObject* out = kit.Object("out.of.formula", root, {0.5f, 0.5f}, {0, 160}, {620, 96});
        kit.Picture(out, "rounded-panel", Palette::kTitleStrip, true);
        kit.Words(kit.Object("text", out, {0.5f, 0.5f}, {0, 0}, {580, 96}), Strings::Get("OUT_OF_FORMULA"), 34, true,
                  Color::white());
        out->AddComponent<Engine::ClipAnimation>()->AddClip("pop", Engine::ClipShape::Pop, 0.4f, false, 0.15f);
        auto* alert = out->AddComponent<AlertNode>();
        // A tap puts the banner away.
        kit.PressButton(out)->pointerClick.Add([alert] { alert->Deactivate(); });
        out->SetActive(false);
        room->outOfFormula = alert;
    }

    void DecorPopup() {
        GameObject* box = nullptr;
        Button* close = nullptr;
        GameObject* popup = Popup("popup.decor", {620, 520}, "DECOR_SHOP", box, close);
        Bind(close, &Screens::Room::CloseDecorPopup);
        auto offer = [&](const char* name, float y, const char* sprite, const char* key) {
            GameObject* row = kit.Object(name, box, {0.5f, 0.5f}, {0, y}, {560, 140});
            kit.Picture(row, "rounded-panel", Palette::kWell);
            kit.Picture(kit.Object("icon", row, {0, 0.5f}, {70, 0}, {90, 90}), sprite);
            kit.Words(kit.Object("text", row, {0, 0.5f}, {130, 0}, {180, 120}, {0, 0.5f}), Strings::Get(key), 30, true,
                      Palette::kText, Engine::TextAnchor::MiddleLeft, true);
            return row;
        };
        GameObject* one = offer("offer.one", 90, "emoji:1FAB4", "ONE_DECOR_ITEM");
        GameObject* buy = kit.Object("button.one.item", one, {1, 0.5f}, {-110, 0}, {200, 96});
        Bind(kit.TextButton(buy, std::to_string(Screens::Room::kDecorOneItemPrice), 36, Palette::kMain),
             &Screens::Room::OnDecorOneItemButtonClicked);
        buy->Find("text")->rectTransform()->Place({0.5f, 0.5f}, {-22, 0}, {110, 96});
        kit.Picture(kit.Object("coin", buy, {1, 0.5f}, {-40, 0}, {52, 52}), "emoji:1FA99");

        GameObject* three = offer("offer.three", -80, "emoji:2728", "THREE_DECOR_ITEMS");
        Button* watch = VideoButton(three, "button.three.items", {170, 0}, {200, 96}, Strings::Get("FREE"));
        Bind(watch, &Screens::Room::OnDecorThreeItemsButtonClicked);
        room->decorPopup = popup->AddComponent<Node>();
    }

    void RefillPopups() {
        GameObject* box = nullptr;
        Button* close = nullptr;
        GameObject* popup = Popup("popup.refill.energy", {600, 460}, "NOT_ENOUGH_ENERGY", box, close);
        auto* node = popup->AddComponent<Node>();
        close->pointerClick.Add([node] { node->Deactivate(); });
        GameObject* reward = kit.Object("reward", box, {0.5f, 0.5f}, {0, 40}, {300, 120});
        kit.Picture(kit.Object("icon", reward, {0.5f, 0.5f}, {-60, 0}, {110, 110}), "emoji:26A1");
        kit.Words(kit.Object("text", reward, {0.5f, 0.5f}, {60, 0}, {140, 110}),
                  std::to_string(Screens::Room::kMaxEnergy), 56, true, Palette::kText);
        Bind(VideoButton(box, "button.watch", {0, -140}, {360, 104}, Strings::Get("REFILL_ENERGY")),
             &Screens::Room::WatchToRefillEnergy);
        room->refillEnergyPopup = node;

        // Under the energy counter of the bar, pointing up at its "+".
        GameObject* top = kit.Panel("refill.top", root, {1, 1}, {-Layout::kMargin, -118}, {320, 220}, {1, 1});
        auto* canvas = top->AddComponent<Engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = kPopupSortingOrder;
        GameObject* amount = kit.Object("reward", top, {0.5f, 1}, {0, -16}, {260, 80}, {0.5f, 1});
        kit.Picture(kit.Object("icon", amount, {0.5f, 0.5f}, {-50, 0}, {70, 70}), "emoji:26A1");
        kit.Words(kit.Object("text", amount, {0.5f, 0.5f}, {40, 0}, {110, 80}), std::to_string(Screens::Room::kMaxEnergy),
                  44, true, Palette::kText);
        Bind(VideoButton(top, "button.watch", {0, -52}, {280, 96}, Strings::Get("WATCH")),
             &Screens::Room::OnRefillEnergyButtonClicked);
        top->SetActive(false);
        room->refillPopupTop = top->AddComponent<Node>();
    }

    void OutfitPopup() {
        GameObject* object = kit.Stretched("popup.outfit", root);
        auto* canvas = object->AddComponent<Engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = kPopupSortingOrder;
        auto* popup = object->AddComponent<Screens::PopupOutfit>();
        GameObject* box = kit.Panel("panel", object, {0.5f, 0}, {0, 0}, {686, 260}, {0.5f, 0});
        GameObject* strip = kit.Object("title", box, {0.5f, 1}, {0, -12}, {520, 76}, {0.5f, 1});
        kit.Picture(strip, "rounded-panel", Palette::kTitleStrip);
        kit.Words(kit.Object("text", strip, {0.5f, 0.5f}, {0, 0}, {500, 76}), Strings::Get("OUTFITS"), 36, true,
                  Color::white());
        popup->popup = box->AddComponent<Node>();
        popup->hiddenY = -280;
        popup->shownY = Layout::kMargin;
        popup->closeButton = CloseButton(box);
        popup->closeButton->pointerClick.Add([popup] { popup->Close(); });
        object->SetActive(false);
        room->popupOutfit = popup;
    }

    // Anchored at the panel's pivot, where a dragged food measures the finger from.
    FoodButton* Food(GameObject* parent, const char* name, float x, const char* sprite, FoodType type,
                     const char* key, Node*& rush) {
        GameObject* object = kit.Object(name, parent, {0, 0}, {x, 12 + kFoodButton / 2}, {kFoodButton, kFoodButton});
        kit.Picture(object, "circle", Color::white(), true);
        kit.Picture(kit.Object("icon", object, {0.5f, 0.5f}, {0, 0}, {76, 76}), sprite);
        Engine::Image* fill = kit.Picture(kit.Object("fill", object, {0.5f, 0.5f}, {0, 0}, {kFoodButton, kFoodButton}),
                                          "circle", Palette::kDimmer);
        fill->type = Engine::Image::Type::Filled;
        fill->fillMethod = Engine::Image::FillMethod::Radial360;
        fill->fillOrigin = Engine::Image::Origin360Top;
        fill->fillAmount = 0;
        GameObject* percent = kit.Object("percent", object, {0.5f, 0.5f}, {0, 0}, {kFoodButton, 50});
        kit.Words(percent, "", 30, true, Color::white());
        auto* button = object->AddComponent<FoodButton>();
        button->foodType = type;
        button->key = key;
        button->layerMask = Engine::LayerMask{1} << Entities::RoomContent::kAnimalLayer;
        button->coin = std::string(Entities::RoomContent::kCoinDrop);
        button->energy = std::string(Entities::RoomContent::kEnergyDrop);
        button->image = fill;
        button->percent = percent->AddComponent<Text>();
        // Shown while the food cools down.
        percent->SetActive(false);

        GameObject* video = kit.Object("rush", object, {1, 1}, {-6, -6}, {72, 72});
        kit.IconButton(video, "emoji:1F4FA", 44, Palette::kSecondaryButton);
        video->SetActive(false);
        rush = video->AddComponent<Node>();
        return button;
    }

    // The expand button, and above it the panel of the two foods that drag onto the animals.
    void FeedPanel() {
        Entities::RoomContent::RegisterFeeding();
        GameObject* root = kit.Object("popup.food", panel, {0, 0}, {Layout::kMargin + kBottomHeight / 2, kBottomY},
                                      {kBottomHeight, kBottomHeight});
        auto* feed = root->AddComponent<FoodExpand>();
        feed->sound = root->AddComponent<Engine::AudioSource>();
        feed->thinkingFood = std::string(Entities::RoomContent::kBubble);
        feed->feedVfx = std::string(Entities::RoomContent::kFeedVfx);
        feed->hateVfx = std::string(Entities::RoomContent::kHateVfx);

        GameObject* expand = kit.Object("button.expand.feed", root, {0.5f, 0.5f}, {0, 0}, {kBottomHeight, kBottomHeight});
        Button* expandButton = kit.RoundedButton(expand, Palette::kFeed);
        kit.Picture(kit.Object("icon", expand, {0.5f, 0.5f}, {0, 14}, {64, 64}), "emoji:1F969");
        kit.Words(kit.Object("text", expand, {0.5f, 0}, {0, 8}, {kBottomHeight, 36}, {0.5f, 0}), Strings::Get("FEED"),
                  24, true, Color::white());
        expandButton->pointerClick.Add([feed] { feed->Call(); });
        GameObject* dot = kit.Object("notifi", expand, {1, 1}, {-10, -10}, {30, 30});
        kit.Picture(dot, "circle", Palette::kWarning);
        feed->notification = dot->AddComponent<Node>();
        room->buttonExpandFood = expand->rectTransform();

        // Above the bottom row and below the garden's front animals.
        GameObject* foods =
            kit.Panel("panel", root, {0, 1}, {-14, 16}, {2 * kFoodRow + 24, kFoodButton + 24}, {0, 0});
        feed->panel = foods->AddComponent<Node>();
        feed->foodButtons.push_back(
            Food(foods, "button.meat", 12 + kFoodRow / 2, "emoji:1F969", FoodType::Meet, "meat", feed->rushMeetButton));
        feed->foodButtons.push_back(Food(foods, "button.plant", 12 + kFoodRow * 1.5f, "emoji:1F96C", FoodType::Plants,
                                         "plant", feed->rushPlantButton));
        feed->rushMeetButton->gameObject()->GetComponent<Button>()->pointerClick.Add([feed] { feed->OnRushMeetClicked(); });
        feed->rushPlantButton->gameObject()->GetComponent<Button>()->pointerClick.Add(
            [feed] { feed->OnRushPlantButtonClicked(); });
        GameObject* all =
            kit.Object("button.video", foods, {0, 0.5f}, {2 * kFoodRow + 24 + 76, 0}, {kFoodButton, kFoodButton});
        kit.IconButton(all, "emoji:1F4FA", 64, Palette::kSecondaryButton)->pointerClick.Add([feed] { feed->WatchVideo(); });
        all->SetActive(false);
        feed->watchVideoButton = all->AddComponent<Node>();
        foods->SetActive(false);
        room->feedPanel = root->AddComponent<Node>();
    }

    // The bar's energy counter and its "+" belong to the room.
    void Currency() {
        Engine::Scene& scene = context.scene;
        if (GameObject* text = scene.Find("ui.canvas/currency/energy/text")) room->energyText = text->GetComponent<Text>();
        if (GameObject* plus = scene.Find("ui.canvas/currency/energy/plus.button"))
            if (auto* button = plus->GetComponent<Button>()) Bind(button, &Screens::Room::OnPlusButtonClicked);
        if (GameObject* formula = scene.Find("ui.canvas/panel.formula"))
            room->formulaPanel = formula->GetComponent<Entities::FormulaPanel>();
        if (GameObject* legend = scene.Find("ui.canvas/unlock.legend"))
            room->unlockLegendPopup = legend->GetComponent<Screens::UnlockLegendFormulaPopup>();
    }
};

}  // namespace

void BuildRoomScene(SceneContext& context) {
    UiBuilder kit{context.scene};
    Entities::RoomView* view = BuildGarden(context.scene);
    context.app.roomView = view;
    if (context.camera) context.app.mainCamera = BuildMainCamera(context.camera);

    RoomBuilder b{kit, context};
    b.root = kit.Stretched("room", context.uiCanvas);
    b.root->SetActive(false);
    b.room = b.root->AddComponent<Screens::Room>();
    b.room->roomView = view;
    b.room->ratePopup = context.ratePopup;
    b.panel = kit.Stretched("panel", b.root);
    b.room->contentPanel = b.panel->AddComponent<Node>();
    b.BottomRow();
    b.FeedPanel();
    b.Columns();
    b.Tutorials();
    b.Messages();
    b.DecorPopup();
    b.RefillPopups();
    b.OutfitPopup();
    b.Currency();
    context.app.screens.push_back(b.room);
}

}  // namespace Tavorin
