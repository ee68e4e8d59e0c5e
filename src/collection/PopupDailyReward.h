#pragma once
// The seven-day login calendar. While a day is waiting to be taken the popup asks for it and hides
// its way back; otherwise (the day taken, nothing due yet, the calendar complete) the back button
// shows. It re-reads the calendar when it opens and whenever the date changes while it is open.
#include <vector>

#include "src/core/CalendarDate.h"
#include "src/core/Node.h"

namespace Engine {
class SkeletalAnimation;
}

namespace Tavorin::Screens {

namespace Elements {
class DailyRewardButton;
}

class PopupDailyReward : public Node {
public:
    // Set with the scene.
    Node* tapToCollectText = nullptr;
    Node* backButton = nullptr;
    // The room's daily button, which stops calling for attention once the calendar is complete.
    Engine::SkeletalAnimation* dailyButtonAnim = nullptr;
    std::vector<Elements::DailyRewardButton*> dailyRewardButtons;

    void Show();
    void Close();
    void OnCloseButtonClicked();

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Refresh();
    void ShowWayBack(bool back);
    void OnDailyRewardReceived();

    CalendarDate shownFor_;
};

}  // namespace Tavorin::Screens
