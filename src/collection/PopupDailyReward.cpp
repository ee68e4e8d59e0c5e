/*
 * Keeps the open calendar in step with the stored progress and the current date. Enabling the
 * popup refreshes it, and Update does so again when the date no longer equals shownFor_. The
 * subscription made in Awake lasts until OnDestroy, so hiding the popup does not end it.
 */
#include "src/collection/PopupDailyReward.h"

#include "engine/anim/SkeletalAnimation.h"
#include "src/ads/AnalyticsController.h"
#include "src/collection/DailyRewardButton.h"
#include "src/core/Events.h"

namespace Tavorin::Screens {

using Elements::DailyRewardButton;

void PopupDailyReward::Awake() {
    Events::DailyRewardReceived.Add(this, &PopupDailyReward::OnDailyRewardReceived);
}

void PopupDailyReward::OnDestroy() {
    Events::DailyRewardReceived.Remove(this, &PopupDailyReward::OnDailyRewardReceived);
}

void PopupDailyReward::Show() {
    Activate();
}

void PopupDailyReward::Close() {
    Deactivate();
}

void PopupDailyReward::OnCloseButtonClicked() {
    AnalyticsController::SendUiInteractionEvent("click", "button.close",
                                                "ui.canvas/popup.daily/content/button.close");
    Close();
}

void PopupDailyReward::OnEnable() {
    Refresh();
}

void PopupDailyReward::Update() {
    // Midnight, or the network time arriving, while the popup is open.
    if (DailyRewardButton::Today() != shownFor_) Refresh();
}

void PopupDailyReward::Refresh() {
    // Noted before the cards are drawn: if midnight passes during the loop, the next Update sees a
    // different date and draws them again.
    shownFor_ = DailyRewardButton::Today();
    for (DailyRewardButton* button : dailyRewardButtons) button->OnShowed();
    // The same test as the buttons': the way back hides only while a day can be taken.
    ShowWayBack(!DailyRewardButton::CanTakeDay());
}

void PopupDailyReward::ShowWayBack(bool back) {
    Tavorin::Show(tapToCollectText, !back);
    Tavorin::Show(backButton, back);
}

// No full refresh is needed. The pressed card redraws itself, and the next one is not due before
// the date changes.
void PopupDailyReward::OnDailyRewardReceived() {
    ShowWayBack(true);
}

void PopupDailyReward::OnDisable() {
    Node::OnDisable();
    // Checked as the popup hides, so taking day 7 quiets the room's button on the way out.
    if (dailyButtonAnim && DailyRewardButton::GetRewardDay() == DailyRewardButton::kLastDay)
        dailyButtonAnim->ClearTracks();
}

}  // namespace Tavorin::Screens
