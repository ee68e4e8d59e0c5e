/*
 * Decides from two stored values, the last day taken and its date, whether a card is taken, due or
 * still to come, and pays a due card when it is pressed. The static queries read the prefs again
 * on each call, so the cards share one progress and hold no copy of it. A press goes from
 * OnPointerDown to OnButtonClick, which stores the day, announces it, redraws the card through
 * OnShowed and grants the reward last. The state field is only a result of OnShowed; whether to
 * pay is asked of the prefs again.
 */
#include "src/collection/DailyRewardButton.h"

#include <algorithm>

#include "engine/anim/SkeletalAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TestReset.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "src/ads/AnalyticsController.h"
#include "src/ads/AnalyticsServices.h"
#include "src/core/Events.h"
#include "src/core/Palette.h"
#include "src/lab/FormulaData.h"
#include "src/lab/LevelManager.h"
#include "src/merge/ParticleEffect.h"
#include "src/progress/DataManager.h"
#include "src/progress/EnergyManager.h"
#include "src/progress/InternetTimeManager.h"
#include "src/progress/PrefKeys.h"

namespace Tavorin::Screens::Elements {
namespace {

using Managers::DataManager;
using Managers::EnergyManager;

constexpr const char* kLocation = "ui.canvas/popup.daily/content/daily.rewards/";
constexpr float kCheckPopTime = 0.3f;

// A damaged stored value is reported once, not on every read.
bool reportedDay = false;
bool reportedDate = false;

const Engine::TestReset testReset{"Tavorin::Screens::Elements::DailyRewardButton",
                                  &DailyRewardButton::ResetForTests};

}  // namespace

// The stored number is clamped but not written back: 9 reads as 7, a complete calendar, and -3
// reads as 0, no day taken.
int DailyRewardButton::GetRewardDay() {
    const int stored = Engine::Prefs::GetInt(PrefKeys::DailyRewardedDay, 0);
    const int day = std::clamp(stored, 0, kLastDay);
    if (day != stored && !reportedDay) {
        reportedDay = true;
        Engine::Log::Warning(PrefKeys::DailyRewardedDay, " ", stored, " is outside 0 to ", kLastDay,
                             ": read as ", day);
    }
    return day;
}

CalendarDate DailyRewardButton::Today() {
    return CalendarDate::Of(InternetTimeManager::UtcNow());
}

// An unreadable date allows the reward. Refusing it would block the calendar for good, as this
// class writes a new date only when a day is taken.
bool DailyRewardButton::CanReward() {
    if (GetRewardDay() == 0 || !Engine::Prefs::HasKey(PrefKeys::DailyRewardedDate)) return true;
    const std::string stored = Engine::Prefs::GetString(PrefKeys::DailyRewardedDate);
    CalendarDate taken;
    if (!CalendarDate::Parse(stored, taken)) {
        if (!reportedDate) {
            reportedDate = true;
            Engine::Log::Warning(PrefKeys::DailyRewardedDate, " '", stored,
                                 "' is not a date: read as absent");
        }
        return true;
    }
    // Whole dates: a date after today (a clock turned back) allows nothing until today passes it.
    return taken < Today();
}

// After day 7 CanReward turns true again on the next date, so the day limit is what stops the
// popup from asking for an eighth day.
bool DailyRewardButton::CanTakeDay() {
    return GetRewardDay() < kLastDay && CanReward();
}

bool DailyRewardButton::IsRewarded() const {
    return day <= GetRewardDay();
}

// With 3 stored, only card 4 can be due, and only from the date after day 3 was taken. With 7
// stored the due number would be 8, which no card has.
bool DailyRewardButton::IsTodayRewarded() const {
    return day == GetRewardDay() + 1 && CanReward();
}

void DailyRewardButton::Play(const char* clip) {
    if (anim) anim->SetAnimation(0, clip, true);
}

// With day 3 taken yesterday, cards 1 to 3 become Received, 4 Today and 5 to 7 Tomorrow. Once 4 is
// taken, 5 stays Tomorrow until the date changes.
void DailyRewardButton::OnShowed() {
    DrawPictures();
    Engine::Color tint = Palette::kWell;
    if (IsRewarded()) {
        state = State::Received;
        Play(day == 2 ? kGiftTakenClip : kTakenClip);
        tint = Palette::kRoundButton;
    } else if (IsTodayRewarded()) {
        state = State::Today;
        Play(day == 2 ? kGiftTodayClip : kTodayClip);
        tint = Palette::kTitleStrip;
    } else {
        state = State::Tomorrow;
        Play(day == 2 ? kGiftLaterClip : day == kLastDay ? kPrizeLaterClip : kLaterClip);
    }
    if (face) face->color = tint;
    Show(check, state == State::Received);
    Show(glow, state == State::Today);
}

// The day is taken as the pointer goes down, without waiting for a release.
void DailyRewardButton::OnPointerDown() {
    Button::OnPointerDown();
    OnButtonClick();
}

void DailyRewardButton::OnButtonClick() {
    const std::string& name = gameObject()->name;
    // Sent for a press on a card that is not due as well. The object's name completes the
    // location, as in "daily.rewards/day.4".
    AnalyticsController::SendUiInteractionEvent("click", name, kLocation + name);
    if (!IsTodayRewarded()) return;
    // Stored before anything else: however the run ends from here, the day cannot be paid twice.
    Engine::Prefs::SetInt(PrefKeys::DailyRewardedDay, day);
    // Day and date belong together: with the new day but the old date, CanReward would stay true
    // and the next card would be due at once.
    Engine::Prefs::SetString(PrefKeys::DailyRewardedDate, Today().Text());
    Engine::Prefs::Save();
    // PopupDailyReward answers this by showing its back button.
    Events::OnDailyRewardReceived();
    EventLogger::LogEvent("receive_daily_reward", "day", day);
    OnShowed();
    if (check) {
        // OnShowed has just made the mark visible, so it starts from zero scale here and grows to
        // 1 with a slight overshoot.
        check->SetScale(0);
        check->Sequence({check->Scale(kCheckPopTime, 1).SetEase(Engine::Ease::OutBack)});
    }
    if (burst) burst->Play();
    Events::OnPlaySound(SoundType::Win);
    Grant();
}

// The parts are independent, so one day may pay several. A card without reward data has every flag
// false and grants nothing.
void DailyRewardButton::Grant() const {
    if (data.gold) DataManager::SetCoin(DataManager::Coin() + data.goldReward);
    if (data.energy) EnergyManager::SetEnergy(EnergyManager::Energy() + data.energyReward);
    if (data.formula) {
        if (Data::FormulaData* formula = data.formulaData())
            formula->Activate();
        else
            Engine::Log::Warning("daily reward of day ", day, ": no formula named '", data.formualReward,
                                 "'");
    }
    if (data.animal) {
        DataManager::AddAnimal(data.animalReward);
        Events::OnRefreshRoom();
    }
}

void DailyRewardButton::DrawPictures() {
    // The formulas load after the scene is built; until a formula is found its placeholder stays.
    auto draw = [](Engine::Image* picture, bool wanted, const std::string& name) {
        // The picture pointers are null on a card that has no such part.
        if (!picture || !wanted) return;
        if (const Data::FormulaData* formula = Managers::LevelManager::FindFormula(name);
            formula && formula->image)
            picture->sprite = formula->image;
    };
    draw(formulaPicture, data.formula, data.formualReward);
    // The animal's picture is also found through a formula, the one that bears the animal's name.
    draw(animalPicture, data.animal, data.animalReward);
}

void DailyRewardButton::ResetForTests() {
    reportedDay = false;
    reportedDate = false;
}

}  // namespace Tavorin::Screens::Elements
