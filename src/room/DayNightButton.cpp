/*
 * Drives the day and night toggle and its animation. A change of the toggle sets Environment's
 * time, then PlaySwitch updates the caption and face, locks the toggle and plays the switching
 * clip, whose end unlocks it and starts a looping idle. Start first copies Environment's state
 * into the toggle and plays the switch once, and only then listens for changes. RegisterSkeleton
 * supplies the clips, which pose the two bones from code.
 */
#include "src/room/DayNightButton.h"

#include <cmath>

#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "src/ads/AnalyticsController.h"
#include "src/core/Strings.h"
#include "src/room/Environment.h"

namespace Tavorin {

namespace {
constexpr float kFaceBlend = 0.4f;
constexpr const char* kFaceTween = "switch_face";

// `t` from 0 (all sun) to 1 (all moon): the sun sets turning, the moon rises with a little overshoot.
void PoseSwitch(Engine::SkeletonPose& pose, float t) {
    // The factor 1.4 makes the two halves overlap: the sun is gone at t = 1 / 1.4, about 0.71,
    // while the moon starts at t = 0.4 / 1.4, about 0.29, and reaches full size at t = 1.
    const float sun = 1 - Engine::Evaluate(Engine::Ease::InBack, std::min(1.0f, t * 1.4f));
    const float moon = Engine::Evaluate(Engine::Ease::OutBack, std::max(0.0f, t * 1.4f - 0.4f));
    pose.Scale("sun", std::max(0.0f, sun));
    pose.Rotate("sun", {0, 0, -120 * t});
    pose.Scale("moon", std::max(0.0f, moon));
    pose.Rotate("moon", {0, 0, 60 * (1 - t)});
}
}  // namespace

void DayNightButton::RegisterSkeleton() {
    if (Engine::SkeletonData::Find(kSkeleton)) return;
    Engine::SkeletonData::Register(
        kSkeleton,
        {{kSunToMoon, kSwitchSeconds, [](Engine::SkeletonPose& pose, float t) { PoseSwitch(pose, t); }},
         {kMoonToSun, kSwitchSeconds, [](Engine::SkeletonPose& pose, float t) { PoseSwitch(pose, 1 - t); }},
         {kSunIdle, 8,
          [](Engine::SkeletonPose& pose, float t) {
              // A whole turn per clip, so the loop joins without a jump. Each idle also scales the
              // other bone to 0.
              pose.Rotate("sun", {0, 0, -360 * t});
              pose.Scale("moon", 0);
          }},
         {kMoonIdle, 3, [](Engine::SkeletonPose& pose, float t) {
              // One full sine period per clip: the moon rocks between 8 and -8 degrees and is back
              // at 0 where the loop restarts.
              pose.Rotate("moon", {0, 0, 8 * std::sin(t * 2 * Engine::kPi)});
              pose.Scale("sun", 0);
          }}});
}

void DayNightButton::Start() {
    if (!toggle) return;
    toggle->SetIsOnWithoutNotify(Environment::CurrentTime() == EnvironmentType::Day);
    // Called directly rather than through Toggle, so opening the room neither sets the time again
    // nor sends an analytics event.
    PlaySwitch(toggle->isOn());
    valueToken_ = toggle->onValueChanged.Add([this](bool isOn) { Toggle(isOn); });
}

// Hidden during a blend of its face (a selection hides the room's buttons), it shows the right
// face again.
void DayNightButton::OnEnable() {
    // The token is 0 until Start has subscribed; before that the toggle may not match Environment
    // yet.
    if (toggle && valueToken_) SetFace(toggle->isOn(), 0);
}

void DayNightButton::SetFace(bool isOn, float time) {
    if (!face) return;
    face->StopTween(kFaceTween, false);
    const Engine::Color color = isOn ? dayFace : nightFace;
    if (time <= 0) {
        if (auto* image = face->GetComponent<Engine::Image>()) image->color = color;
        return;
    }
    face->Sequence({face->Color(time, color), face->Name(kFaceTween)});
}

void DayNightButton::OnDestroy() {
    // The handler captures `this`, so it must not stay registered once the button is gone.
    if (toggle && valueToken_) toggle->onValueChanged.Remove(valueToken_);
}

void DayNightButton::PlaySwitch(bool isOn) {
    if (caption) caption->SetText(Strings::Get(isOn ? "ROOM_DAY" : "ROOM_NIGHT"));
    SetFace(isOn, kFaceBlend);
    if (!skeletonGraphic) return;
    // Unlocked again only by `idle`, so each path from here on has to lead to it. With a graphic
    // set, `toggle` must be set as well.
    toggle->interactable = false;
    auto entry = skeletonGraphic->SetAnimation(0, isOn ? kMoonToSun : kSunToMoon, false);
    auto idle = [this, isOn] {
        toggle->interactable = true;
        skeletonGraphic->SetAnimation(0, isOn ? kSunIdle : kMoonIdle, true);
    };
    // Without its clip the switch must not stay locked.
    if (!entry) {
        idle();
        return;
    }
    entry->onComplete = [idle](Engine::TrackEntry&) { idle(); };
}

void DayNightButton::Toggle(bool isOn) {
    Environment::SetTime(isOn ? EnvironmentType::Day : EnvironmentType::Night);
    PlaySwitch(isOn);
    AnalyticsController::SendUiInteractionEvent("toggle", "Toggle Light", "ui.canvas/room/panel/Toggle Light");
}

}  // namespace Tavorin
