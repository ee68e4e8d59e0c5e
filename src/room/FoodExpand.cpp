/*
 * Runs the feeding side of the garden: the hunger timer, delayed calls, the food panel and the
 * videos that end cool-downs. OnApplicationUpdated drives the timer and the queue filled by Later,
 * while Update refreshes the badges and buttons from the cool-downs of the FoodButtons. The animal
 * list, timer and queue are static, so they can be used without an instance and outlast one unless
 * cleared. Awake subscribes to the events and OnDestroy must undo that, as the handlers point at
 * this object.
 */
#include "src/room/FoodExpand.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestReset.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Gestures.h"
#include "engine/tween/Ease.h"
#include "src/ads/AnalyticsController.h"
#include "src/ads/AnalyticsServices.h"
#include "src/ads/ShowAdManager.h"
#include "src/core/Events.h"
#include "src/room/Animal.h"
#include "src/room/AnimalFood.h"
#include "src/room/FoodButton.h"
#include "src/settings/SoundLibrary.h"

namespace Tavorin {

using Managers::ShowAdManager;

namespace {
// The static state would otherwise carry over from one test to the next.
const Engine::TestReset testReset{"Tavorin::FoodExpand", &FoodExpand::ResetForTests};
}

// Ignores null and repeats: an animal listed twice would be drawn twice as often and counted twice
// as hungry. The list does not own its entries, so an animal must be taken out with Remove before
// it is destroyed.
void FoodExpand::Add(AnimalFood* food) {
    if (food && std::find(allAnimalCreated.begin(), allAnimalCreated.end(), food) == allAnimalCreated.end())
        allAnimalCreated.push_back(food);
}

void FoodExpand::Remove(AnimalFood* food) {
    std::erase(allAnimalCreated, food);
}

void FoodExpand::Later(float seconds, std::function<void()> fn) {
    later_.push_back({Engine::Time::time + seconds, std::move(fn)});
}

// Draws from the whole list, animals already hungry included. The index relies on the upper bound
// of Range being exclusive.
void FoodExpand::MakeRandomHungry() {
    if (allAnimalCreated.empty()) return;
    allAnimalCreated[Engine::Random::Range(0, static_cast<int>(allAnimalCreated.size()))]->SetHungry();
}

// Arms the timer for 60 seconds unless it already runs, in which case the old deadline stays.
// Three hungry animals still allow a new round; a fourth stops the timer, and it then takes
// another call, such as ForceSetRandomHungry, to arm it again.
void FoodExpand::RandomHungry() {
    const auto hungry = std::count_if(allAnimalCreated.begin(), allAnimalCreated.end(),
                                      [](const AnimalFood* f) { return f->isHungry; });
    if (hungry > kMaxHungry) {
        cdHungry = false;
        return;
    }
    if (cdHungry) return;
    cdHungry = true;
    hungryAt_ = Engine::Time::time + kHungerSeconds;
}

void FoodExpand::ForceSetRandomHungry() {
    RandomHungry();
}

void FoodExpand::PlaySound() {
    if (!instance || !instance->sound) return;
    // The clips are made in the background at start-up: take the pop once it is there.
    if (!instance->sound->clip) instance->sound->clip = SoundLibrary::Clip(SoundType::CellMerged);
    instance->sound->Stop();
    instance->sound->Play();
}

void FoodExpand::Awake() {
    instance = this;
    Events::ApplicationUpdated.Add(this, &FoodExpand::OnApplicationUpdated);
    Events::AnimalSelected.Add(this, &FoodExpand::OnAnimalSelected);
    Events::RoomState.Add(this, &FoodExpand::OnRoomState);
    subscribed_ = true;
    fingerToken_ = Engine::Gestures::OnFingerDown.Add([this](const Engine::Finger& f) { OnFingerDown(f); });
}

// A button in a closed panel may not have had its own Start yet. Its `end` would still be the
// default, and CheckHaveDone would take a running cool-down for finished.
void FoodExpand::Start() {
    // The buttons' stored cool-downs count from the first room entry, opened panel or not.
    for (FoodButton* button : foodButtons)
        if (button) button->LoadCD();
    // A first hungry animal soon after, and the timer from then on.
    Later(static_cast<float>(Engine::Random::Range(1, 3)), [] { MakeRandomHungry(); });
    // The timer is static: if one is still armed from an earlier room, this call leaves its
    // deadline alone.
    RandomHungry();
}

void FoodExpand::OnDestroy() {
    Engine::Gestures::OnFingerDown.Remove(fingerToken_);
    if (subscribed_) {
        Events::ApplicationUpdated.Remove(this, &FoodExpand::OnApplicationUpdated);
        Events::AnimalSelected.Remove(this, &FoodExpand::OnAnimalSelected);
        Events::RoomState.Remove(this, &FoodExpand::OnRoomState);
    }
    // A newer hub may have taken over `instance` already, and its queue must survive the old one's
    // end. Otherwise the queue goes with the hub, because waiting calls hold on to the scene.
    if (instance == this) {
        instance = nullptr;
        later_.clear();
    }
}

void FoodExpand::ResetForTests() {
    instance = nullptr;
    allAnimalCreated.clear();
    cdHungry = false;
    later_.clear();
    hungryAt_ = 0;
}

void FoodExpand::OnApplicationUpdated() {
    const double now = Engine::Time::time;
    if (cdHungry && now >= hungryAt_) {
        MakeRandomHungry();
        // Must be cleared before RandomHungry, which returns at once while it is set; the deadline
        // would stay in the past and another animal would be picked on the next frame.
        cdHungry = false;
        RandomHungry();
    }
    // Due calls run in order; a call may add more.
    for (size_t i = 0; i < later_.size();) {
        if (later_[i].time > now) {
            ++i;
            continue;
        }
        // Taken out and erased before it runs, because the call may grow the queue and move its
        // entries. The index stays, as the next entry has slid into this place. Order is that of
        // adding, not of due time, and a call added with 0 seconds runs in this same pass.
        std::function<void()> fn = std::move(later_[i].fn);
        later_.erase(later_.begin() + static_cast<std::ptrdiff_t>(i));
        if (fn) fn();
    }
}

void FoodExpand::OnAnimalSelected(Entities::Animal* animal) {
    if (!animal) return;
    auto* food = animal->GetComponent<AnimalFood>();
    if (!food || !food->temp) return;
    food->HideHungry();
    // The handler removes itself after one use, but its token is known only once Add has returned,
    // so both share it through a pointer. The Ref covers an animal destroyed while the popup is
    // open. Removal stands last, after the captures have been used.
    auto token = std::make_shared<EventToken>();
    *token = Events::CloseOutfitPopup.Add([token, ref = Engine::Ref<AnimalFood>(food)] {
        if (AnimalFood* f = ref.Get()) f->ShowHungry();
        Events::CloseOutfitPopup.Remove(*token);
    });
}

void FoodExpand::OnRoomState() {
    // A close cut short by leaving the room would leave the panel up at a small scale.
    if (!panel) return;
    // Tweens stop first, or a running one would overwrite the scale set next.
    panel->StopTweens(false, false);
    panel->SetScale(1);
    panel->Deactivate();
}

// Toggles the panel. It stays active until the closing tween completes, so a second call during
// the closing starts the closing again instead of opening.
void FoodExpand::Call() {
    if (!panel) return;
    panel->StopTweens(false, false);
    if (!panel->gameObject()->activeSelf()) {
        panel->SetScale(0);
        panel->Activate();
        panel->Sequence({panel->Scale(kPanelTime, 1).SetEase(Engine::Ease::OutBack)});
    } else {
        panel->Sequence({panel->Scale(kPanelTime, 0), panel->Complete([p = panel] { p->Deactivate(); })});
    }
}

void FoodExpand::OnFingerDown(const Engine::Finger& finger) {
    // Call toggles, so without the check for a visible panel a touch anywhere would open it.
    if (!panel || !panel->gameObject()->activeInHierarchy() || finger.index > 1) return;
    Engine::EventSystem* events = Engine::EventSystem::current();
    if (!events) return;
    const Engine::GameObject* panelObject = panel->gameObject();
    for (const Engine::RaycastResult& hit : events->RaycastAll(finger.screenPosition)) {
        const Engine::GameObject* o = hit.gameObject.Get();
        if (!o || !hit.isUI()) continue;
        // The panel, its direct children, and the expand button, whose own click closes it.
        if (o == panelObject || o->parent() == panelObject) return;
        // Hits on this node or anything below it leave the panel alone.
        for (const Engine::GameObject* p = o; p; p = p->parent())
            if (p == gameObject()) return;
    }
    Call();
    AnalyticsController::SendUiInteractionEvent("click", "button.expand.feed",
                                                "ui.canvas/room/panel/popup.food/button.expand.feed");
}

bool FoodExpand::AnyCoolingDown() const {
    return std::any_of(foodButtons.begin(), foodButtons.end(),
                       [](FoodButton* b) { return b && !b->CheckHaveDone(); });
}

void FoodExpand::Update() {
    // Checked every tenth frame, so the badges may lag a cool-down by up to that much.
    if (Engine::Time::frameCount % kBadgeFrames != 0) return;
    const bool meatReady = foodButtons.size() > 0 && foodButtons[0] && foodButtons[0]->CheckHaveDone();
    const bool plantReady = foodButtons.size() > 1 && foodButtons[1] && foodButtons[1]->CheckHaveDone();
    // Only on a change, so a node already in that state is left alone.
    auto show = [](Node* node, bool visible) {
        if (node && node->gameObject()->activeSelf() != visible) Show(node, visible);
    };
    show(notification, !AnyCoolingDown());
    show(rushMeetButton, !meatReady);
    show(rushPlantButton, !plantReady);
    show(watchVideoButton, AnyCoolingDown());
}

// Does nothing without a ready video. `food` is kept as a bare pointer until the video ends, so
// pass a string literal. `grant` runs only after a completed video and while this hub is alive,
// which is what lets the callers capture `this`.
void FoodExpand::FoodVideo(const char* food, std::function<void()> grant) {
    if (!ShowAdManager::IsRewardedVideoReady()) return;
    using Progression = ProgressionAnalytics;
    Progression::RewardedVideoEvent(Progression::AdAction::Show, ShowAdManager::RewardedNetwork(), kVideoPlacement);
    ShowAdManager::ShowRewardedVideo(kVideoPlacement, [food, grant = std::move(grant), alive = Handle()](bool ok) {
        if (!ok || !alive.Alive()) return;
        grant();
        Progression::RewardedVideoEvent(Progression::AdAction::RewardReceived, ShowAdManager::RewardedNetwork(),
                                        kVideoPlacement);
        AnalyticsController::SendRewardVideoCollectFoodEvent(kVideoPlacement, food);
    });
}

void FoodExpand::WatchVideo() {
    // Only while a cool-down runs: the video would end nothing otherwise.
    if (!AnyCoolingDown()) return;
    FoodVideo("all", [this] { ResetTime(); });
}

void FoodExpand::ResetTime() {
    for (FoodButton* button : foodButtons)
        if (button) button->ClearCd();
}

void FoodExpand::OnRushMeetClicked() {
    if (foodButtons.empty() || !foodButtons[0] || foodButtons[0]->CheckHaveDone()) return;
    // Looks the button up again when the video ends, so the list must keep its entries until then.
    // If the cool-down ran out meanwhile, ClearCd merely repeats the reset.
    FoodVideo("meat", [this] { foodButtons[0]->ClearCd(); });
}

void FoodExpand::OnRushPlantButtonClicked() {
    if (foodButtons.size() < 2 || !foodButtons[1] || foodButtons[1]->CheckHaveDone()) return;
    FoodVideo("plant", [this] { foodButtons[1]->ClearCd(); });
}

}  // namespace Tavorin
