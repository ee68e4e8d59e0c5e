/*
 * Builds the room screen in code: the garden with its day and night, the camera, and the interface
 * laid over them. BuildRoomScene makes the world first, then a "room" object with its
 * Screens::Room component, and lets a RoomBuilder on the stack fill it group by group. The builder
 * creates objects through `kit`, ties taps to handlers and leaves the resulting components in
 * Room's fields, which is how the room reaches them later. Things parented to `panel` disappear
 * with the room's content panel, while popups and messages hang on `root` and do not. The finished
 * screen is left inactive and added to the app's screens.
 */
#include "src/room/RoomScene.h"

#include <cmath>
#include <string>

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "src/collection/PopupDailyReward.h"
#include "engine/ui/Toggle.h"
#include "src/collection/AnimalBookPopup.h"
#include "src/core/Button.h"
#include "src/core/SceneContext.h"
#include "src/core/Palette.h"
#include "src/core/Strings.h"
#include "src/core/UiBuilder.h"
#include "src/core/UIShow.h"
#include "src/lab/FormulaPanel.h"
#include "src/lab/UnlockLegendFormulaPopup.h"
#include "src/room/Animal.h"
#include "src/room/ButtonNotifi.h"
#include "src/room/DecorShop.h"
#include "src/room/DayNightButton.h"
#include "src/room/FoodButton.h"
#include "src/room/FoodExpand.h"
#include "src/room/MainCamera.h"
#include "src/room/RoomContent.h"
#include "src/room/PopupOutfit.h"
#include "src/room/Room.h"
#include "src/room/RoomSceneParts.h"
#include "src/room/RoomView.h"
#include "src/room/ShopNotification.h"

namespace Tavorin {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// The object itself carries an invisible, touchable picture and the visible disc is a smaller
// child, so a tap just beside the disc still counts. On the 104 unit square that CloseButton
// passes in, the 72 unit disc leaves 16 units of touch area on each side.
Button* CloseButtonFace(UiBuilder& kit, GameObject* object) {
    kit.Picture(object, "white-square", Color::clear(), true);
    GameObject* face = kit.Object("face", object, {0.5f, 0.5f}, {0, 0}, {72, 72});
    kit.Picture(face, "circle", Palette::kWarning);
    kit.Words(kit.Object("sign", face, {0.5f, 0.5f}, {0, 2}, {72, 72}), "\u2715", 36, true, Color::white());
    return kit.PressButton(object, 0.9);
}

namespace {

// Popups draw above the currency bar.
constexpr int kPopupSortingOrder = 6;
// Height of the bottom row's centre line above the screen's lower edge. With buttons 124 tall the
// row spans 38 to 162, and the hints and the food panel are placed to clear that upper edge.
constexpr float kBottomY = 100;
constexpr float kBottomHeight = 124;
constexpr float kIconButton = 104;
// Distance from a side of the screen to the centre of a column button, which puts the button's
// outer edge exactly on the margin. The right column uses the negative value with a right anchor.
// The tag below is centred on the button, so its width of twice this less 24 stops 12 units short
// of the screen's edge.
constexpr float kColumnX = Layout::kMargin + kIconButton / 2;
// The name tag under a column button, inside the screen's edge.
constexpr float kTagWidth = 2 * kColumnX - 24;
constexpr float kFirstRowY = -184;
// A button is 104 tall and its tag hangs from 6 to 42 units below it, so a row takes 146 of these
// 150 units. A step under 146 would push a tag into the next button. The rows sit at -184, -334
// and -484, and the tasks button at -528 with its extra drop.
constexpr float kRowStep = 150;
constexpr float kTasksDrop = 44;
constexpr float kFoodButton = 112;
// Distance between the centres of neighbouring foods, which leaves 20 units between two 112 unit
// buttons.
constexpr float kFoodRow = 132;

constexpr const char* kDailyButtonSkeleton = "daily_button";
constexpr const char* kDailyButtonClip = "twinkle";

// Skeletons are looked up by name, so a second build of the scene finds the first registration and
// leaves it alone.
void RegisterDailyButtonSkeleton() {
    if (Engine::SkeletonData::Find(kDailyButtonSkeleton)) return;
    Engine::SkeletonData::Register(kDailyButtonSkeleton,
                                   {{kDailyButtonClip, 1.4f, [](Engine::SkeletonPose& pose, float t) {
                                         // One full swing as t grows by 1, so a loop ending there
                                         // joins its start without a jump. At t = 0.25 the sparkle
                                         // is at scale 1.05 and turned by 25, at t = 0.75 at scale
                                         // 0.55 and turned by -25. The bone name has to match the
                                         // "sparkle" child that Columns puts on the daily button.
                                         const float wave = std::sin(t * 2 * Engine::kPi);
                                         pose.Scale("sparkle", 0.8f + 0.25f * wave);
                                         pose.Rotate("sparkle", {0, 0, 25 * wave});
                                     }}});
}

// Lives on the stack of BuildRoomScene, while the handlers it attaches run long afterwards.
// Handlers must therefore copy the pointers they need and never capture `this` or a reference to
// the builder. The three pointers below have to be set before a build method is called.
struct RoomBuilder {
    UiBuilder& kit;
    SceneContext& context;
    Screens::Room* room = nullptr;
    GameObject* root = nullptr;
    GameObject* panel = nullptr;

    // Ties a tap to a method of Screens::Room and returns the same button, so that a call can wrap
    // the expression that creates it. The room pointer is copied at this moment, so `room` must
    // already be set. Handlers are added, not replaced: a button may get more of them afterwards,
    // as the tasks and daily buttons do.
    template <class F>
    Button* Bind(Button* button, F f) {
        button->pointerClick.Add([r = room, f] { (r->*f)(); });
        return button;
    }

    // A round picture button with its name under it.
    Button* IconButton(const char* name, Vector2 anchor, Vector2 position, const char* sprite, const char* key) {
        // The child names are relied on by callers: Columns and DayNightSwitch look up "icon",
        // which kit.IconButton makes, and DayNightSwitch also looks up "label/text".
        GameObject* object = kit.Object(name, panel, anchor, position, {kIconButton, kIconButton});
        Button* button = kit.IconButton(object, sprite, 64, Color::white());
        // On a light tag that reads over the garden by night too.
        GameObject* tag = kit.Object("label", object, {0.5f, 0}, {0, -6}, {kTagWidth, 36}, {0.5f, 1});
        kit.Picture(tag, "rounded-panel", Palette::kCaptionTag);
        kit.Words(kit.Object("text", tag, {0.5f, 0.5f}, {0, 0}, {kTagWidth - 12, 36}), Strings::Get(key), 18, true,
                  Palette::kText);
        return button;
    }

    // A dimmed, touch-blocking popup over the screen with a rounded panel and its close button.
    GameObject* Popup(const char* name, Vector2 size, const char* titleKey, GameObject*& panelOut, Button*& close) {
        // Leaves the popup hidden and hands back the panel and the close button through the two
        // reference arguments. The close button has no handler yet, so the caller must attach one
        // or the popup cannot be closed with it. The popup object is returned without a Node;
        // callers add one to get the handle that the room keeps.
        GameObject* popup = kit.Stretched(name, root);
        auto* canvas = popup->AddComponent<Engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = kPopupSortingOrder;
        kit.Picture(popup, "white-square", Palette::kDimmer, true);
        panelOut = kit.Panel("panel", popup, {0.5f, 0.5f}, {0, 0}, size);
        // The show animation is on the panel and not on the popup, so the dimmer behind it is not
        // part of it.
        panelOut->AddComponent<UIAnimation::Scripts::UIShow>();
        GameObject* strip = kit.Object("title", panelOut, {0.5f, 1}, {0, -12}, {size.x - 24, 76}, {0.5f, 1});
        kit.Picture(strip, "rounded-panel", Palette::kTitleStrip);
        kit.Words(kit.Object("text", strip, {0.5f, 0.5f}, {0, 0}, {size.x - 160, 76}), Strings::Get(titleKey), 36,
                  true, Color::white());
        close = CloseButton(panelOut);
        popup->SetActive(false);
        return popup;
    }

    // Pinned by its top right corner: the touch square reaches 8 units above the parent's top edge
    // and stops 8 units short of its right edge.
    Button* CloseButton(GameObject* parent) {
        return CloseButtonFace(kit, kit.Object("button.close", parent, {1, 1}, {-8, 8}, {kIconButton, kIconButton}, {1, 1}));
    }

    // A video button: the television and a word.
    Button* VideoButton(GameObject* parent, const char* name, Vector2 position, Vector2 size, const std::string& text) {
        GameObject* object = kit.Object(name, parent, {0.5f, 0.5f}, position, size);
        Button* button = kit.TextButton(object, text, 32, Palette::kSecondary);
        // Shifts the label to the right and narrows it to make room for the picture. On a 200 unit
        // button the picture covers 20 to 80 and the label 86 to 186, so a much narrower button
        // would leave no width for the words.
        object->Find("text")->rectTransform()->Place({0.5f, 0.5f}, {36, 0}, {size.x - 100, size.y});
        kit.Picture(kit.Object("video", object, {0, 0.5f}, {50, 0}, {60, 60}), "emoji:1F4FA");
        return button;
    }

    // A hint bubble with a pointing finger, on the content panel: a selection hides it too.
    Node* Hint(const char* name, Vector2 anchor, Vector2 position, Vector2 size, const char* key) {
        // The pivot is at the bottom centre, so `position` gives the middle of the bubble's lower
        // edge and a taller bubble grows upwards, away from the button it points at. The finger
        // hangs from that same point, 36 units lower.
        GameObject* hint = kit.Panel(name, panel, anchor, position, size, {0.5f, 0});
        kit.Words(kit.Object("text", hint, {0.5f, 0.5f}, {0, 0}, {size.x - 40, size.y - 16}), Strings::Get(key), 28,
                  true, Palette::kText, Engine::TextAnchor::MiddleCenter, true);
        GameObject* finger = kit.Object("finger", hint, {0.5f, 0}, {0, -36}, {64, 64});
        kit.Picture(finger, "emoji:1F447");
        auto* bob = finger->AddComponent<Engine::ClipAnimation>();
        bob->AddClip("point", Engine::ClipShape::Float, 1.2f, true, 10);
        // The looping clip is set to start by itself, so whoever shows the hint does not need to
        // start the finger too.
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
        // The returned component sits on the pill, not on the child that holds the words, so its
        // object is the whole pill, background included.
        return object->AddComponent<Text>();
    }

    // The grow button is 38 units left of the middle because its neighbours differ in width: 124
    // for the food button on the left and 200 for the formula button on the right. Half the
    // difference is 38, which makes the two gaps equal at any screen width. Changing one of these
    // widths calls for a new offset, here and in the tutorial hint that shares it.
    void BottomRow() {
        GameObject* grow = kit.Object("button.grow", panel, {0.5f, 0}, {-38, kBottomY}, {330, kBottomHeight});
        room->buttonGrow = Bind(kit.TextButton(grow, Strings::Get("GROW"), 40, Palette::kMain),
                                &Screens::Room::OnGrowButtonClicked);
        grow->Find("text")->rectTransform()->Place({0.5f, 0.5f}, {40, 0}, {244, kBottomHeight});
        kit.Picture(kit.Object("icon", grow, {0, 0.5f}, {62, 0}, {72, 72}), "emoji:1F9EA");
        auto* attention = grow->AddComponent<Engine::ClipAnimation>();
        attention->AddClip("attention", Engine::ClipShape::Pulse, 0.9f, true, 0.06f);
        // The pulse is handed to the room, which can then start and stop it as the button's call
        // for attention.
        room->grownotifiAnim = attention;

        GameObject* find = kit.Object("button.find.formula", panel, {1, 0}, {-Layout::kMargin - 100, kBottomY},
                                      {200, kBottomHeight});
        room->buttonFindFormula =
            Bind(kit.TextButton(find, Strings::Get("FIND_FORMULA"), 22, Palette::kSecondary),
                 &Screens::Room::OnFindFormulaButtonClicked);
        find->Find("text")->rectTransform()->Place({0.5f, 0.5f}, {0, 10}, {180, 80});
        // The number is printed from Room's constant and not written into a translated string, so
        // a change of the constant reaches the label by itself.
        GameObject* cost = kit.Object("cost", find, {0.5f, 0}, {0, 8}, {120, 36}, {0.5f, 0});
        kit.Picture(kit.Object("energy", cost, {0, 0.5f}, {30, 0}, {32, 32}), "emoji:26A1");
        kit.Words(kit.Object("text", cost, {0, 0.5f}, {50, 0}, {60, 36}, {0, 0.5f}),
                  std::to_string(Screens::Room::kMiniGameEnergy), 28, true, Color::white(),
                  Engine::TextAnchor::MiddleLeft);
    }

    // Some of these buttons get a second or third handler beside the Room method, mostly to open a
    // popup that was built elsewhere and arrives through the context or the room. That is why
    // roomView and popupDaily must be in the room's fields before this runs.
    void Columns() {
        room->buttonDecor = Bind(IconButton("button.decor", {0, 1}, {kColumnX, kFirstRowY}, "emoji:1FAB4", "ROOM_DECOR"),
                                 &Screens::Room::OnDecorButtonClicked);
        GameObject* decor = room->buttonDecor->gameObject();
        auto* badge = decor->AddComponent<Screens::Elements::ShopNotification>();
        badge->noti = kit.Dot("notifi", decor)->AddComponent<Node>();
        // The dot starts hidden; the badge holds both it and the garden view, so it has what it
        // needs to show the dot later.
        badge->noti->Deactivate();
        badge->roomView = room->roomView;
        room->buttonAnimalBook =
            Bind(IconButton("button.book", {0, 1}, {kColumnX, kFirstRowY - kRowStep}, "emoji:1F4D6", "ROOM_BOOK"),
                 &Screens::Room::OnAnimalBookButtonClicked);
        // The book is optional. Without it the button still calls the Room method and simply has
        // no second handler.
        if (Screens::AnimalBookPopup* book = context.animalBook)
            room->buttonAnimalBook->pointerClick.Add([book] { book->Show(); });
        // A little lower than the third row: the coin offer that drops under the bar overshoots it.
        Button* tasks = room->buttonTasks =
            Bind(IconButton("button.tasks", {0, 1}, {kColumnX, kFirstRowY - 2 * kRowStep - kTasksDrop}, "emoji:1F4CB",
                            "TASKS"),
                 &Screens::Room::OnTasksButtonClicked);
        // The popup pointer is copied when the button is built, so it has to be in the context by
        // then. The daily button below differs: it reads popupDaily from the room at the time of
        // the tap.
        tasks->pointerClick.Add([popup = context.popupTasks] { Show(popup, true); });
        Button* daily = Bind(IconButton("button.daily", {1, 1}, {-kColumnX, kFirstRowY}, "emoji:1F5D3-FE0F", "ROOM_DAILY"),
                             &Screens::Room::OnDailyRewardButtonClicked);
        // The calendar wiggles until it is opened.
        GameObject* calendar = daily->gameObject()->Find("icon");
        // The shake is put on the picture alone, so the button's face, its name tag and the
        // sparkle in the corner stay still.
        auto* wiggle = calendar->AddComponent<Engine::ClipAnimation>();
        wiggle->AddClip("alert", Engine::ClipShape::Shake, 1.2f, true, 12);
        auto* notifi = daily->gameObject()->AddComponent<Entities::ButtonNotifi>();
        notifi->alertAnim = wiggle;
        notifi->animated = calendar->AddComponent<Node>();
        daily->pointerClick.Add([notifi] { notifi->OnClicked(); });
        daily->pointerClick.Add([r = room] { Show(r->popupDaily, true); });
        // A sparkle at its corner twinkles until the whole calendar is taken.
        GameObject* sparkle = kit.Object("sparkle", daily->gameObject(), {0, 1}, {14, -14}, {40, 40});
        kit.Picture(sparkle, "emoji:2728");
        // Has to come before SetSkeletonData, which refers to the skeleton by name.
        RegisterDailyButtonSkeleton();
        room->dailyButtonAnim = daily->gameObject()->AddComponent<Engine::SkeletalAnimation>();
        room->dailyButtonAnim->SetSkeletonData(kDailyButtonSkeleton);
        room->dailyButtonAnim->SetAnimation(0, kDailyButtonClip, true);
        // The room holds the daily popup under a more general type, so the cast finds out whether
        // it is the kind that takes the animation. A null popup or one of another type is skipped,
        // and the twinkle then just keeps looping.
        if (auto* popup = dynamic_cast<Screens::PopupDailyReward*>(room->popupDaily))
            popup->dailyButtonAnim = room->dailyButtonAnim;
        Bind(IconButton("button.settings", {1, 1}, {-kColumnX, kFirstRowY - kRowStep}, "emoji:2699-FE0F", "SETTINGS"),
             &Screens::Room::OnSettingButtonClicked);
        DayNightSwitch({-kColumnX, kFirstRowY - 2 * kRowStep});
    }

    // The sun-and-moon switch: both pictures are bones of its graphic, one shown at a time.
    void DayNightSwitch(Vector2 position) {
        // Starts from an ordinary column button and adds the switch to the same object: a Toggle
        // for the state, a skeleton for the two pictures and a DayNightButton that is given all
        // the parts, along with the face colours for day and night.
        Button* button = IconButton("Toggle Light", {1, 1}, position, "emoji:2600-FE0F", "ROOM_DAY");
        GameObject* object = button->gameObject();
        // The skeleton finds its bones by object name, so the button's picture takes the name
        // "sun". From here on, looking up "icon" on this button finds nothing. The moon is added
        // in the same place and at the same size of 64.
        object->Find("icon")->name = "sun";
        kit.Picture(kit.Object("moon", object, {0.5f, 0.5f}, {0, 0}, {64, 64}), "emoji:1F319");
        DayNightButton::RegisterSkeleton();
        auto* graphic = object->AddComponent<Engine::SkeletalAnimation>();
        graphic->SetSkeletonData(DayNightButton::kSkeleton);
        auto* toggle = object->AddComponent<Engine::Toggle>();
        auto* dayNight = object->AddComponent<DayNightButton>();
        dayNight->toggle = toggle;
        dayNight->skeletonGraphic = graphic;
        dayNight->face = button;
        dayNight->dayFace = Palette::kDaySwitch;
        dayNight->nightFace = Palette::kNightSwitch;
        // The caption refers to the words inside the tag, so the text can be changed without
        // touching the tag's background.
        dayNight->caption = object->Find("label/text")->AddComponent<Text>();
    }

    // The two hints stand on the content panel, but the feeding box hangs on the root and stays
    // when that panel is hidden. It is put away through its own button. All three start hidden,
    // and the room gets a Node for each.
    void Tutorials() {
        room->tutorialGrow = Hint("tutorial.grow", {0.5f, 0}, {-38, kBottomY + 110}, {520, 110}, "TUTORIAL_GROW");
        // The bubble is 330 wide and is shifted to keep its right edge 5 units inside the margin;
        // centred over the button it would pass the margin by 65. The finger thus points 70 units
        // left of the button's centre, still within its half width of 100.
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

    // Both warnings take the same spot at height 260, so showing them together would draw one over
    // the other. The formula banner sits lower, at 160.
    void Messages() {
        room->notEnoughCoinText = Warning("not.enough.coin", 260, "NOT_ENOUGH_GOLD");
        room->notAvailableText = Warning("not.available", 260, "ALL_DECOR_UNLOCKED");

        GameObject* out = kit.Object("out.of.formula", root, {0.5f, 0.5f}, {0, 160}, {620, 96});
        // Unlike the warning pills this picture takes touches, which the tap handler below depends
        // on.
        kit.Picture(out, "rounded-panel", Palette::kTitleStrip, true);
        kit.Words(kit.Object("text", out, {0.5f, 0.5f}, {0, 0}, {580, 96}), Strings::Get("OUT_OF_FORMULA"), 34, true,
                  Color::white());
        // A single pop that does not loop. AlertNode is added to the same object after the clip.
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
        GameObject* popup = Popup("popup.decor", {620, 520}, "DECOR_OFFERS", box, close);
        // Opened from the shop, over it.
        popup->GetComponent<Engine::Canvas>()->sortingOrder = kPopupSortingOrder + 1;
        Bind(close, &Screens::Room::CloseDecorPopup);
        // Captures by reference, which is fine as long as it is called inside this method; it must
        // not be stored in a handler. Rows are 140 tall and centred at 90 and -80, which leaves 30
        // units between them.
        auto offer = [&](const char* name, float y, const char* sprite, const char* key) {
            GameObject* row = kit.Object(name, box, {0.5f, 0.5f}, {0, y}, {560, 140});
            kit.Picture(row, "rounded-panel", Palette::kWell);
            kit.Picture(kit.Object("icon", row, {0, 0.5f}, {70, 0}, {90, 90}), sprite);
            kit.Words(kit.Object("text", row, {0, 0.5f}, {130, 0}, {180, 120}, {0, 0.5f}), Strings::Get(key), 30, true,
                      Palette::kText, Engine::TextAnchor::MiddleLeft, true);
            return row;
        };
        GameObject* one = offer("offer.one", 90, "emoji:1FAB4", "ONE_DECOR_ITEM");
        Bind(PriceButton(one, "button.one.item", {170, 0}, {200, 96}, Screens::Room::kDecorOneItemPrice),
             &Screens::Room::OnDecorOneItemButtonClicked);

        GameObject* three = offer("offer.three", -80, "emoji:2728", "THREE_DECOR_ITEMS");
        // The second offer is paid for by watching a video, so it carries the word for "free"
        // where the first one shows its price.
        Button* watch = VideoButton(three, "button.three.items", {170, 0}, {200, 96}, Strings::Get("FREE"));
        Bind(watch, &Screens::Room::OnDecorThreeItemsButtonClicked);
        room->decorPopup = popup->AddComponent<Node>();
    }

    // BuildDecorShop returns the shop and fills `offers` with the button that leads to the popup
    // made in DecorPopup. The content panel and the garden view it receives must be set by now.
    // The camera is passed as the app holds it, and BuildRoomScene sets it only when the context
    // has one.
    void Shop() {
        Button* offers = nullptr;
        DecorShop* shop = BuildDecorShop(kit, root, room->roomView, context.app.mainCamera, room->contentPanel,
                                         kPopupSortingOrder, offers);
        room->decorShop = shop;
        Bind(offers, &Screens::Room::OpenDecorPopup);
    }

    // Makes two separate ways to refill: a full popup with a dimmer, and a small panel under the
    // energy counter with neither dimmer nor close button. Their video buttons call different Room
    // methods, so a change to one path does not carry over to the other. Both print Room's maximum
    // energy as the reward.
    void RefillPopups() {
        GameObject* box = nullptr;
        Button* close = nullptr;
        GameObject* popup = Popup("popup.refill.energy", {600, 460}, "NOT_ENOUGH_ENERGY", box, close);
        auto* node = popup->AddComponent<Node>();
        // Closing needs nothing from the room, so the popup hides itself through its own Node.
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
        // This panel does not come from Popup, so it needs its own sorting canvas to be drawn
        // above the currency bar.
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

    // A price button: the amount in coins beside a coin.
    Button* PriceButton(GameObject* parent, const char* name, Vector2 position, Vector2 size, int price) {
        GameObject* object = kit.Object(name, parent, {0.5f, 0.5f}, position, size);
        Button* button = kit.TextButton(object, std::to_string(price), 36, Palette::kMain);
        // The label gives up 90 units of width and moves left for the coin. On a 200 unit button
        // the number has 23 to 133 and the coin 134 to 186; long prices therefore need a wider
        // button.
        object->Find("text")->rectTransform()->Place({0.5f, 0.5f}, {-22, 0}, {size.x - 90, size.y});
        kit.Picture(kit.Object("coin", object, {1, 0.5f}, {-40, 0}, {52, 52}), "emoji:1FA99");
        return button;
    }

    // A one-shot clip on an interface object: it pops in, stays, rises `rise` and fades out.
    AlertNode* OneShot(GameObject* object, float seconds, float rise) {
        // The group lets touches through, so a message passing over a button does not swallow its
        // tap. The clip below fetches this component on each step to fade it, so the object cannot
        // do without it.
        object->AddComponent<Engine::CanvasGroup>()->blocksRaycasts = false;
        // The resting place is read once, while building. Every step of the clip sets the position
        // from it and not from the current one, so repeated plays do not drift upwards. An object
        // moved afterwards would jump back here when played.
        const Vector2 rest = object->rectTransform()->anchoredPosition();
        object->AddComponent<Engine::ClipAnimation>()->AddClip(
            "play", seconds, [rest, rise](GameObject* o, float t) {
                // t runs from 0 to 1 over the whole clip. The pop is finished at one sixth of it,
                // about 0.17 seconds of a one second clip, and overshoots full size on the way.
                // Nothing moves until 0.6, then the rise and the fade run together: at t = 0.8 the
                // object is halfway up and half transparent.
                const float pop = Engine::Evaluate(Engine::Ease::OutBack, std::min(1.0f, t * 6));
                const float out = std::max(0.0f, (t - 0.6f) / 0.4f);
                o->transform()->SetLocalScale(Vector3{pop, pop, 1});
                o->rectTransform()->SetAnchoredPosition({rest.x, rest.y + rise * out});
                o->GetComponent<Engine::CanvasGroup>()->alpha = 1 - out;
            });
        object->SetActive(false);
        return object->AddComponent<AlertNode>();
    }

    // One outfit's card: its picture (a tap tries it on), its name, the owned background, the
    // worn mark, and the unlock, wear and take-off buttons in one place.
    struct OutfitCard {
        // Carries the parts from Outfit to OutfitPopup, which copies them into the popup's fields.
        // The unlock button is absent because the two cards use different kinds, one with a price
        // and one with a video, and OutfitPopup adds them itself.
        GameObject* card = nullptr;
        Button* picture = nullptr;
        Node* background = nullptr;
        Node* mark = nullptr;
        Button* equip = nullptr;
        Button* unequip = nullptr;
    };
    static constexpr Vector2 kCard{310, 300};
    static constexpr Vector2 kCardButton{270, 92};
    // Measured from the card's centre: -150 + 22 + 46 = -82, which leaves 22 units between the
    // button's lower edge and the card's.
    static constexpr float kCardButtonY = -kCard.y / 2 + 22 + kCardButton.y / 2;

    OutfitCard Outfit(GameObject* box, const char* name, float x, const char* key, Color owned,
                      std::initializer_list<std::pair<const char*, Engine::Rect>> pictures) {
        // `x` is the card's centre relative to the middle of the box. `owned` is the colour of a
        // background that covers the whole card; it is returned as a Node so that it can be shown
        // and hidden apart from the card.
        OutfitCard c;
        c.card = kit.Object(name, box, {0.5f, 0}, {x, 24}, kCard, {0.5f, 0});
        kit.Picture(c.card, "rounded-panel", Palette::kWell);
        GameObject* background = kit.Stretched("background.unlocked", c.card);
        kit.Picture(background, "rounded-panel", owned);
        c.background = background->AddComponent<Node>();
        GameObject* picture = kit.Object("picture", c.card, {0.5f, 1}, {0, -16}, {140, 124}, {0.5f, 1});
        // An invisible touch area under the icons, so a tap between or beside them tries the
        // outfit on as well.
        kit.Picture(picture, "white-square", Color::clear(), true);
        // The rectangle is read as an offset from the picture's centre plus a size, not as a
        // corner: {44, -36, 60, 60} is a 60 unit icon centred 44 to the right and 36 down.
        for (const auto& [sprite, place] : pictures)
            kit.Picture(kit.Object("icon", picture, {0.5f, 0.5f}, {place.x, place.y}, {place.width, place.height}),
                        sprite);
        c.picture = kit.PressButton(picture);
        kit.Words(kit.Object("name", c.card, {0.5f, 1}, {0, -146}, {kCard.x - 24, 40}, {0.5f, 1}), Strings::Get(key),
                  26, true, Palette::kText);
        GameObject* mark = kit.Object("equipped", c.card, {1, 1}, {-12, -12}, {56, 56}, {1, 1});
        kit.Picture(mark, "circle", Palette::kNormal);
        kit.Words(kit.Object("sign", mark, {0.5f, 0.5f}, {0, 2}, {56, 56}), "\u2713", 34, true, Color::white());
        c.mark = mark->AddComponent<Node>();
        // Wear, take off and, later, unlock lie exactly on top of one another. This method leaves
        // them all active, so whoever holds them must show one at a time.
        c.equip = kit.TextButton(kit.Object("button.equip", c.card, {0.5f, 0.5f}, {0, kCardButtonY}, kCardButton),
                                 Strings::Get("OUTFIT_EQUIP"), 32, Palette::kSecondary);
        c.unequip = kit.TextButton(kit.Object("button.unequip", c.card, {0.5f, 0.5f}, {0, kCardButtonY}, kCardButton),
                                   Strings::Get("OUTFIT_UNEQUIP"), 32, Palette::kQuiet);
        return c;
    }

    // Does not use Popup, because this one has no dimmer and slides up from the bottom edge
    // instead of opening in the middle.
    void OutfitPopup() {
        GameObject* object = kit.Stretched("popup.outfit", root);
        auto* canvas = object->AddComponent<Engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = kPopupSortingOrder;
        auto* popup = object->AddComponent<Screens::PopupOutfit>();
        constexpr Vector2 kBox{686, 440};
        GameObject* box = kit.Panel("panel", object, {0.5f, 0}, {0, 0}, kBox, {0.5f, 0});
        GameObject* strip = kit.Object("title", box, {0.5f, 1}, {0, -12}, {520, 76}, {0.5f, 1});
        kit.Picture(strip, "rounded-panel", Palette::kTitleStrip);
        kit.Words(kit.Object("text", strip, {0.5f, 0.5f}, {0, 0}, {500, 76}), Strings::Get("OUTFITS"), 36, true,
                  Color::white());
        popup->popup = box->AddComponent<Node>();
        // The box hangs by its lower edge, so at -480 its top is 40 units below the screen. The
        // close button sticks out by 8 and is still out of sight there. A taller box moves this
        // value along with it.
        popup->hiddenY = -kBox.y - 40;
        popup->shownY = Layout::kMargin;
        popup->closeButton = CloseButton(box);
        popup->closeButton->pointerClick.Add([popup] { popup->Close(); });

        using P = Screens::PopupOutfit;
        // The counterpart of Bind for methods of the outfit popup, which Bind cannot take because
        // it calls on the room.
        auto bind = [popup](Button* button, void (P::*f)()) { button->pointerClick.Add([popup, f] { (popup->*f)(); }); };
        // Which animal is meant is looked up at the time of the tap, since the selection changes
        // while the popup lives. With no animal selected the tap does nothing.
        auto preview = [popup](Button* button, void (Entities::Animal::*f)()) {
            button->pointerClick.Add([popup, f] {
                if (Entities::Animal* animal = popup->selectedAnimal.Get()) (animal->*f)();
            });
        };
        // 155 + 8 = 163, so the cards stand 16 units apart and end 25 units inside the 686 unit
        // box.
        constexpr float kCardX = kCard.x / 2 + 8;
        OutfitCard normal = Outfit(box, "outfit.normal", -kCardX, "OUTFIT_NORMAL", Palette::kOwnedNormal,
                                   {{"emoji:1F453", {0, 8, 112, 112}}, {"emoji:1F380", {44, -36, 60, 60}}});
        OutfitCard special = Outfit(box, "outfit.special", kCardX, "OUTFIT_SPECIAL", Palette::kOwnedSpecial,
                                    {{"emoji:1F451", {0, 0, 116, 116}}});
        Button* buy = PriceButton(normal.card, "button.unlock", {0, kCardButtonY}, kCardButton,
                                  Screens::PopupOutfit::kNormalOutfitPrice);
        Button* watch = VideoButton(special.card, "button.unlock", {0, kCardButtonY}, kCardButton, Strings::Get("FREE"));
        bind(buy, &P::OnUnlockNormalOutfitClicked);
        bind(watch, &P::OnUnlockSpecialOutfitClicked);
        bind(normal.equip, &P::OnEquipNormalButtonClicked);
        bind(normal.unequip, &P::OnUnEquipNormalButtonClicked);
        bind(special.equip, &P::OnEquipSpecialButtonClicked);
        bind(special.unequip, &P::OnUnEquipSpecialButtonClicked);
        preview(normal.picture, &Entities::Animal::OnNormalOutfitButtonClicked);
        preview(special.picture, &Entities::Animal::OnSpecialOutfitButtonClicked);
        // The cards are local values that vanish with this method, so whatever the popup has to
        // switch later must be copied into its fields here. A new part on a card needs a field and
        // a line in this list.
        popup->backgroundNormalUnlocked = normal.background;
        popup->unlockNormalOutfitButton = buy;
        popup->normalEquipped = normal.mark;
        popup->equipButtonNormal = normal.equip;
        popup->unEquipButtonNormal = normal.unequip;
        popup->backgroundSpecialUnlocked = special.background;
        popup->unlockSpecialOutfitButton = watch;
        popup->specialEquipped = special.mark;
        popup->equipButtonSpecial = special.equip;
        popup->unEquipButtonSpecial = special.unequip;
        popup->normalSelected = normal.picture;
        popup->specialSelected = special.picture;

        // The price leaves the normal card upwards; the warning stands over the panel.
        GameObject* coins = kit.Object("coin.decrease", normal.card, {0.5f, 1}, {0, -70}, {180, 60});
        kit.Words(kit.Object("text", coins, {0, 0.5f}, {0, 0}, {116, 60}, {0, 0.5f}),
                  "-" + std::to_string(Screens::PopupOutfit::kNormalOutfitPrice), 40, true, Palette::kWarning,
                  Engine::TextAnchor::MiddleRight);
        kit.Picture(kit.Object("coin", coins, {1, 0.5f}, {-28, 0}, {52, 52}), "emoji:1FA99");
        // Starts 70 units below the card's top edge and rises by 70, so the price has faded out
        // completely just as its centre reaches that edge.
        popup->coinDecreaseAnim = OneShot(coins, 1.0f, 70);
        GameObject* warning = kit.Object("not.enough", box, {0.5f, 1}, {0, 70}, {620, 84}, {0.5f, 0});
        kit.Picture(warning, "rounded-panel", Color::white());
        kit.Words(kit.Object("text", warning, {0.5f, 0.5f}, {0, 0}, {580, 84}), Strings::Get("NOT_ENOUGH_GOLD"), 34,
                  true, Palette::kWarning);
        // It hangs by its lower edge 70 units above the box and, as the box's child, moves with
        // it. It lasts longer than the price and rises less, which leaves about a second to read
        // it before the fade starts.
        popup->notEnoughAnim = OneShot(warning, 1.6f, 30);
        object->SetActive(false);
        room->popupOutfit = popup;
    }

    // Anchored at the panel's pivot, where a dragged food measures the finger from.
    FoodButton* Food(GameObject* parent, const char* name, float x, const char* sprite, FoodType type,
                     const char* key, Node*& rush) {
        GameObject* object = kit.Object(name, parent, {0, 0}, {x, 12 + kFoodButton / 2}, {kFoodButton, kFoodButton});
        kit.Picture(object, "circle", Color::white(), true);
        kit.Picture(kit.Object("icon", object, {0.5f, 0.5f}, {0, 0}, {76, 76}), sprite);
        // A dark disc over the food that shows the rest of the cooldown as a sector starting at
        // the top. At 0 nothing is covered, so the food starts out ready.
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
        // A mask with one bit set: 1 << 8 = 256, which matches the animals' layer and no other.
        button->layerMask = Engine::LayerMask{1} << Entities::RoomContent::kAnimalLayer;
        button->coin = std::string(Entities::RoomContent::kCoinDrop);
        button->energy = std::string(Entities::RoomContent::kEnergyDrop);
        button->image = fill;
        button->percent = percent->AddComponent<Text>();
        // Shown while the food cools down.
        percent->SetActive(false);

        // The shortcut that skips the wait, hidden at first. It is handed back through `rush`
        // without a handler; FeedPanel passes in a field of FoodExpand, so that field is filled
        // once Food returns.
        GameObject* video = kit.Object("rush", object, {1, 1}, {-6, -6}, {72, 72});
        kit.IconButton(video, "emoji:1F4FA", 44, Palette::kSecondaryButton);
        video->SetActive(false);
        rush = video->AddComponent<Node>();
        return button;
    }

    // The expand button, and above it the panel of the two foods that drag onto the animals.
    void FeedPanel() {
        // Registers the prefabs whose names are given out below and in Food, so that the names can
        // be resolved when a food is used.
        Entities::RoomContent::RegisterFeeding();
        // This local `root` hides the builder's member of the same name. Down to the end of the
        // method it means the food object, which is on the content panel and goes away with it.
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
        // The list holds meat first and plants second. Their centres at 78 and 210 leave 22 units
        // at both ends of the 288 unit panel.
        feed->foodButtons.push_back(
            Food(foods, "button.meat", 12 + kFoodRow / 2, "emoji:1F969", FoodType::Meet, "meat", feed->rushMeetButton));
        feed->foodButtons.push_back(Food(foods, "button.plant", 12 + kFoodRow * 1.5f, "emoji:1F96C", FoodType::Plants,
                                         "plant", feed->rushPlantButton));
        // Has to follow the two Food calls, which set these fields. The Node and the Button sit on
        // the same object, so one leads to the other.
        feed->rushMeetButton->gameObject()->GetComponent<Button>()->pointerClick.Add([feed] { feed->OnRushMeetClicked(); });
        feed->rushPlantButton->gameObject()->GetComponent<Button>()->pointerClick.Add(
            [feed] { feed->OnRushPlantButtonClicked(); });
        // Centred 364 units from the panel's left edge, which puts it 20 units beyond the right
        // edge. It is still a child of the panel and folds away with it, besides having its own
        // switch in watchVideoButton.
        GameObject* all =
            kit.Object("button.video", foods, {0, 0.5f}, {2 * kFoodRow + 24 + 76, 0}, {kFoodButton, kFoodButton});
        kit.IconButton(all, "emoji:1F4FA", 64, Palette::kSecondaryButton)->pointerClick.Add([feed] { feed->WatchVideo(); });
        all->SetActive(false);
        feed->watchVideoButton = all->AddComponent<Node>();
        foods->SetActive(false);
        // The handle covers the whole group, expand button included, whereas feed->panel covers
        // the foods alone.
        room->feedPanel = root->AddComponent<Node>();
    }

    // The bar's energy counter and its "+" belong to the room.
    void Currency() {
        // These objects are made elsewhere and found by path, so they must exist before this runs
        // and the names must match exactly. A missing one raises no error: its field is left as it
        // was or its button gets no handler, so a renamed object shows up only as a part that does
        // not respond.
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
    // The day and night are attached to the garden's object, so the garden has to be built first.
    BuildDayNight(context.scene, view->gameObject());
    context.app.roomView = view;
    // The camera is optional; without one the app's mainCamera is left as it was.
    if (context.camera) context.app.mainCamera = BuildMainCamera(context.camera);

    RoomBuilder b{kit, context};
    b.root = kit.Stretched("room", context.uiCanvas);
    // Switched off before anything is added, so the half-built screen is not shown.
    b.root->SetActive(false);
    b.room = b.root->AddComponent<Screens::Room>();
    // These fields are inputs of the build: Columns passes roomView to the shop badge and looks
    // into popupDaily, and Shop passes on contentPanel. Setting them after the calls below would
    // hand out null pointers.
    b.room->roomView = view;
    b.room->ratePopup = context.ratePopup;
    b.room->popupDaily = context.popupDaily;
    b.panel = kit.Stretched("panel", b.root);
    b.room->contentPanel = b.panel->AddComponent<Node>();
    // No group reads a field that another group sets, so the order of these calls matters for the
    // order of the children under the panel and the root rather than for the wiring.
    b.BottomRow();
    b.FeedPanel();
    b.Columns();
    b.Tutorials();
    b.Messages();
    b.Shop();
    b.DecorPopup();
    b.RefillPopups();
    b.OutfitPopup();
    b.Currency();
    context.app.screens.push_back(b.room);
}

}  // namespace Tavorin
