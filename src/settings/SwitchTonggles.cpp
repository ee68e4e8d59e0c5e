/*
 * Binds the generic toggle to the music, sound and vibration switches. On activation each class
 * copies its stored switch into isOn and lets the base draw it. On a touch the base flips isOn and
 * calls the enable or disable hook, which saves the new value and then reports it to analytics;
 * the music hooks also raise an event between the two.
 */
#include "src/settings/SwitchTonggles.h"

#include <string>
#include <string_view>

#include "src/ads/AnalyticsController.h"
#include "src/core/Events.h"
#include "src/settings/SoundsManager.h"

namespace Tavorin::Screens::Elements {

using Managers::SoundsManager;

namespace {

void Report(bool enabled, std::string_view name) {
    AnalyticsController::SendUiInteractionEvent(enabled ? "enable" : "disable", name,
                                                "ui.canvas/settings/panel/" + std::string(name));
}

}  // namespace

void MusicTonggle::OnEnable() {
    // Must precede the base call, which draws the toggle from isOn; the other way round it would
    // show the previous state.
    isOn = SoundsManager::IsMusicEnable();
    Tonggle::OnEnable();
}
void MusicTonggle::OnTonggleEnable() {
    SoundsManager::SetMusicEnable(true);
    // Raised after the save, so a listener that reads the switch while handling the event sees the
    // new value.
    Events::OnMusicChangeState();
    Report(true, "music");
}
void MusicTonggle::OnTonggleDisable() {
    SoundsManager::SetMusicEnable(false);
    Events::OnMusicChangeState();
    Report(false, "music");
}

void SoundTonggle::OnEnable() {
    isOn = SoundsManager::IsSoundEnable();
    Tonggle::OnEnable();
}
void SoundTonggle::OnTonggleEnable() {
    SoundsManager::SetSoundEnable(true);
    Report(true, "sound");
}
void SoundTonggle::OnTonggleDisable() {
    SoundsManager::SetSoundEnable(false);
    Report(false, "sound");
}

void VibrateTonggle::OnEnable() {
    isOn = SoundsManager::IsVibrateEnable();
    Tonggle::OnEnable();
}
void VibrateTonggle::OnTonggleEnable() {
    SoundsManager::SetVibrateEnable(true);
    Report(true, "vibrate");
}
void VibrateTonggle::OnTonggleDisable() {
    SoundsManager::SetVibrateEnable(false);
    Report(false, "vibrate");
}

}  // namespace Tavorin::Screens::Elements
