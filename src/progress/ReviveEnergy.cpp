#include "src/progress/ReviveEnergy.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/Ease.h"
#include "src/ads/AnalyticsController.h"
#include "src/ads/AnalyticsServices.h"
#include "src/ads/ShowAdManager.h"
#include "src/core/Events.h"
#include "src/progress/EnergyManager.h"
#include "src/progress/PrefKeys.h"

namespace Tavorin {

using Engine::Log;
using Engine::Prefs;
using Managers::EnergyManager;

namespace {

// The shortest text that reads back as the same value.
std::string FormatTime(double seconds) {
    char text[32];  // room for any double
    return std::string(text, std::to_chars(text, text + sizeof text, seconds).ptr);
}

bool ParseTime(const std::string& text, double& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size() && std::isfinite(out);
}

// The remainder saved by the previous run; a damaged value restarts the full two minutes.
float SavedRemainder() {
    const auto full = static_cast<float>(ReviveEnergy::kOnlineRefillSeconds);
    const float saved = Prefs::GetFloat(PrefKeys::CurrentCountdownTimeEnergy, full);
    if (saved >= 0 && saved <= full) return saved;
    Log::Warning("saved energy countdown ", saved, " is out of range, restarting it at ", full, " s");
    return full;
}

}  // namespace

void ReviveEnergy::Subscribe() {
    TakeTime();
    OfflineRefill();
    Events::ApplicationUpdated.Add(this, &ReviveEnergy::OnApplicationUpdated);
    EnergyManager::OnEnergyChange.Add(this, &ReviveEnergy::CheckEnergy);
    Events::ApplicationStarted.Add(this, &ReviveEnergy::OnApplicationStarted);
    subscribed_ = true;
}

void ReviveEnergy::OnDestroy() {
    if (!subscribed_) return;
    Events::ApplicationUpdated.Remove(this, &ReviveEnergy::OnApplicationUpdated);
    EnergyManager::OnEnergyChange.Remove(this, &ReviveEnergy::CheckEnergy);
    Events::ApplicationStarted.Remove(this, &ReviveEnergy::OnApplicationStarted);
}

void ReviveEnergy::TakeTime() {
    const auto local = Engine::Clock::LocalNow().time_since_epoch();
    realTime = static_cast<double>(std::chrono::floor<std::chrono::seconds>(local).count());
    isGetTimeSuccess = true;
}

void ReviveEnergy::OfflineRefill() {
    if (Prefs::HasKey(PrefKeys::OldTime)) {
        const std::string stored = Prefs::GetString(PrefKeys::OldTime);
        double oldTime = 0;
        if (!ParseTime(stored, oldTime)) {
            Log::Warning("old_time \"", stored, "\" is not a time, no offline energy this time");
        } else {
            // Both ends in whole seconds: the saved clock carries the fractions of the frames played,
            // the clock read now does not, and an exact 540 s away must still give 3 points.
            // A clock set backwards gives a negative count: nothing is granted.
            const double points = std::trunc((realTime - std::floor(oldTime)) / kOfflineRefillSeconds);
            const int energy = EnergyManager::Energy();
            if (points > 0 && energy < kMaxEnergy)
                EnergyManager::SetEnergy(energy +
                                         static_cast<int>(std::min(points, double(kMaxEnergy - energy))));
        }
    }
    Prefs::SetString(PrefKeys::OldTime, FormatTime(realTime));
}

void ReviveEnergy::StoreBookkeeping() {
    sinceSave_ = 0;
    Prefs::SetString(PrefKeys::OldTime, FormatTime(realTime));
    Prefs::SetFloat(PrefKeys::CurrentCountdownTimeEnergy, static_cast<float>(countDownTime));
}

void ReviveEnergy::OnApplicationPause(bool paused) {
    if (!subscribed_) return;
    if (paused) {
        StoreBookkeeping();
        return;
    }
    // The countdown stood still while the app was away; the time away is paid at the offline rate.
    TakeTime();
    OfflineRefill();
}

void ReviveEnergy::OnApplicationQuit() {
    if (subscribed_) StoreBookkeeping();
}

void ReviveEnergy::OnApplicationUpdated() {
    if (!isGetTimeSuccess) return;
    realTime += Engine::Time::unscaledDeltaTime;
    sinceSave_ += Engine::Time::unscaledDeltaTime;
    if (sinceSave_ >= kSaveSeconds) StoreBookkeeping();
}

void ReviveEnergy::OnApplicationStarted() {
    if (EnergyManager::Energy() >= kMaxEnergy) {
        SetClockShown(false);
        return;
    }
    isGameStarted = true;
    CheckEnergy();
}

void ReviveEnergy::CheckEnergy() {
    if (EnergyManager::Energy() < kMaxEnergy) {
        if (GetTween(kCounterId)) return;
        SetClockShown(true);
        if (clock) clock->SetProgress(0);
        StartCountdown();
        return;
    }
    Prefs::SetFloat(PrefKeys::CurrentCountdownTimeEnergy, static_cast<float>(kOnlineRefillSeconds));
    countDownTime = kOnlineRefillSeconds;
    StopTween(kCounterId, false);
    SetClockShown(false);
    isGameStarted = false;
}

void ReviveEnergy::StartCountdown() {
    const auto full = static_cast<float>(kOnlineRefillSeconds);
    Engine::TweenHandle countdown;
    if (isGameStarted) {
        isGameStarted = false;
        // Each step is saved, so a run killed without warning still resumes close to where it was.
        const float resumed = SavedRemainder();
        countdown = Value(resumed, 0, resumed, [this, resumed, full](float v) {
            const double remaining = resumed - v;
            Prefs::SetFloat(PrefKeys::CurrentCountdownTimeEnergy, static_cast<float>(remaining));
            ShowCountdown(remaining, (full - remaining) / full);
        });
    } else {
        countdown = Value(full, 0, full, [this, full](float v) { ShowCountdown(full - v, v / full); });
    }
    Sequence(
        {countdown.SetEase(Engine::Ease::Linear), Name(kCounterId), Complete([this] { AddOnePoint(); })});
}

void ReviveEnergy::ShowCountdown(double remaining, double fill) {
    countDownTime = remaining;
    if (clock) clock->SetProgress(static_cast<float>(fill));
    if (timeText) timeText->SetText(FormatCountdown(remaining));
}

void ReviveEnergy::AddOnePoint() {
    const int energy = EnergyManager::Energy();
    if (energy >= kMaxEnergy) return;
    // The energy change checks energy again, which starts the next countdown while below 20.
    countDownTime = kOnlineRefillSeconds;
    EnergyManager::SetEnergy(energy < 0 ? 0 : energy + 1);
    Log::Warning("current_energy: ", EnergyManager::Energy());
    // Paid online: a run killed from here on owes this point no time, and resumes a full countdown.
    if (EnergyManager::Energy() < kMaxEnergy) StoreBookkeeping();
}

void ReviveEnergy::SetClockShown(bool shown) { Show(clock, shown); }

std::string ReviveEnergy::FormatCountdown(double remaining) {
    const long seconds = std::max(0L, static_cast<long>(remaining));
    char text[32];
    std::snprintf(text, sizeof text, "%02ld:%02ld", seconds / 60, seconds % 60);
    return text;
}

void ReviveEnergy::WatchToReviveEnergy() {
    using Managers::ShowAdManager;
    if (!ShowAdManager::OfferRewardedVideo()) return;
    ProgressionAnalytics::RewardedVideoEvent(ProgressionAnalytics::AdAction::Show,
                                             ShowAdManager::RewardedNetwork(), kRefillPlacement);
    ShowAdManager::ShowRewardedVideo(kRefillPlacement, [handle = Handle(), this](bool success) {
        if (!success || !handle.Alive()) return;
        ReviveFullEnergy();
        AnalyticsController::SendRewardVideoCollectEvent(kRefillPlacement, std::nullopt);
    });
}

void ReviveEnergy::ReviveFullEnergy() {
    StopTween(kCounterId, false);
    if (EnergyManager::Energy() < kMaxEnergy) EnergyManager::SetEnergy(kMaxEnergy);
}

}  // namespace Tavorin
