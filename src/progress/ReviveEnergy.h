#pragma once
// Gives energy back over time: one point every two minutes while the game runs, one per three
// minutes of absence while it was closed or in the background, and a full refill after a
// rewarded video. Shows the countdown to the next point on a clock and a "mm:ss" text.
//
// Put it on an object that stays active: hiding a node stops its countdown.
#include <string>
#include <string_view>

#include "src/core/Node.h"

namespace Tavorin {

class ReviveEnergy : public Node {
public:
    // The timed revival stops here; rewards may go above it.
    static constexpr int kMaxEnergy = 20;
    static constexpr double kOnlineRefillSeconds = 120;
    static constexpr double kOfflineRefillSeconds = 180;
    // While playing, the clock and the countdown are stored this often (and at every point paid),
    // so a run killed without warning is paid at most this much time as absence.
    static constexpr double kSaveSeconds = 30;
    static constexpr const char* kCounterId = "revive_energy_counter";
    static constexpr std::string_view kRefillPlacement = "refill_energy";

    // Set with the scene: the countdown display. `clock` shows the elapsed part of the countdown
    // through its fill.
    Node* clock = nullptr;
    Text* timeText = nullptr;

    // The game's running clock in seconds since 1970 on the local wall clock: whole seconds of
    // the device time when taken, then advanced by frame time.
    double realTime = 0;
    // realTime is valid and advancing.
    bool isGetTimeSuccess = false;
    // The next countdown resumes the remainder saved by the previous run.
    bool isGameStarted = false;
    // Seconds left until the next point, as last shown.
    double countDownTime = kOnlineRefillSeconds;

    // Start-up: takes the time, grants what was earned while the game was closed, adds handlers.
    void Subscribe();
    // The refill-by-video button.
    void WatchToReviveEnergy();
    // Stops the countdown and tops energy up to 20 (never lowers it).
    void ReviveFullEnergy();

    // Whole seconds left as "mm:ss", each part with at least two digits.
    static std::string FormatCountdown(double remaining);

    void OnApplicationPause(bool paused) override;
    // A desktop window closes without passing through the background first.
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    void TakeTime();
    void OfflineRefill();
    void StoreBookkeeping();
    void CheckEnergy();
    void StartCountdown();
    void AddOnePoint();
    void ShowCountdown(double remaining, double fill);
    void SetClockShown(bool shown);
    void OnApplicationUpdated();
    void OnApplicationStarted();

    bool subscribed_ = false;
    double sinceSave_ = 0;
};

}  // namespace Tavorin
