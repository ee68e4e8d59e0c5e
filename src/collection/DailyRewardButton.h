#pragma once
// One day of the login calendar. Days are taken in order, one per calendar day, by pressing the
// day that is due; the day and the date it was taken are stored, then its reward is granted.
//
// Every date here is the UTC date of the network clock (the device clock until the network time
// is known), so the room's trigger, the popup's look and the buttons always agree on "today".
#include <string>

#include "src/collection/DailyRewardData.h"
#include "src/core/Button.h"
#include "src/core/CalendarDate.h"

namespace Engine {
class Image;
class SkeletalAnimation;
}  // namespace Engine

namespace Tavorin {
class ParticleEffect;
}

namespace Tavorin::Screens::Elements {

class DailyRewardButton : public Button {
public:
    enum class State { Received, Today, Tomorrow, NextTomorrow };

    static constexpr int kLastDay = Data::DailyRewardData::kDays;
    // The clips of the "daily_reward" skeleton; day 2 and day 7 have looks of their own.
    static constexpr const char* kSkeleton = "daily_reward";
    static constexpr const char* kTakenClip = "day_-1";
    static constexpr const char* kTodayClip = "day_0";
    static constexpr const char* kLaterClip = "day+2";
    static constexpr const char* kGiftTakenClip = "clam-1";
    static constexpr const char* kGiftTodayClip = "claim";
    static constexpr const char* kGiftLaterClip = "claim+1";
    static constexpr const char* kPrizeLaterClip = "day_+2";

    // Set with the scene.
    Engine::SkeletalAnimation* anim = nullptr;
    int day = 1;
    Data::DailyRewardData data;
    Node* check = nullptr;
    // The card's face, tinted by state, and what shows only on the day that is due.
    Engine::Image* face = nullptr;
    Node* glow = nullptr;
    ParticleEffect* burst = nullptr;
    // Pictures of the formula and the animal of the day, drawn once the formulas are loaded.
    Engine::Image* formulaPicture = nullptr;
    Engine::Image* animalPicture = nullptr;

    State state = State::Tomorrow;

    // "daily_rewarded_day", read as 0 to 7.
    static int GetRewardDay();
    // The network clock's UTC date.
    static CalendarDate Today();
    // No day taken yet, or the last one taken on an earlier date than today.
    static bool CanReward();
    // A day is waiting to be taken now: the calendar is not complete and CanReward.
    static bool CanTakeDay();

    bool IsRewarded() const;
    bool IsTodayRewarded() const;
    // Sets the look of the day's state: its clip, its face and the taken mark.
    void OnShowed();
    // Takes the day when it is the one due today.
    void OnButtonClick();

    using Button::OnPointerDown;  // the event system's form stays visible
    void OnPointerDown() override;

    static void ResetForTests();

private:
    void Play(const char* clip);
    void Grant() const;
    void DrawPictures();
};

}  // namespace Tavorin::Screens::Elements
