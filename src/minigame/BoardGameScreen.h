#pragma once
// The buttons over the board: while playing only the back button; once the board is won the
// formula won, its coin reward and the ways on (back to the garden, grow it now, triple the coins
// with a video).
#include "src/core/Screen.h"
#include "src/core/StateTypes.h"

namespace Tavorin {
class Button;
}
namespace Tavorin::Entities {
class BoardGameCreator;
}
namespace Tavorin::Managers {
class AdManager;
}

namespace Tavorin::Screens {

class BoardGameScreen : public Screen {
public:
    static constexpr int kReward = 200;
    static constexpr int kVideoReward = 600;

    Button* growNowButton = nullptr;
    Button* backToRoomButton = nullptr;
    Button* claimx3Button = nullptr;
    Text* coinText = nullptr;
    Button* backButton = nullptr;
    // The won formula's picture and name on the win panel.
    Node* winPanel = nullptr;
    Node* formulaPicture = nullptr;
    Text* formulaName = nullptr;
    Entities::BoardGameCreator* creator = nullptr;
    Managers::AdManager* adManager = nullptr;

    void Subscribe() override;
    void OnDestroy() override;

    void OnBackButtonClicked();
    // Reports the tap; the settings popup opens through its own binding.
    void OnSettingButtonClicked();
    void OnBackToRoomButtonClicked();
    void OnGrowNowButtonClicked();
    void Claimx3ButtonClicked();
    // Leaves the board like the back button, so nothing of it stays live under the room.
    void CloseButtonClicked();

private:
    void OnStateChanged();
    void OnMiniGameState();
    void OnMiniGameWin();
    // Pays the coins, lets the board be replaced and leaves for `state`.
    void Claim(int coins, State state);
    void ShowInterstitial(const char* placement);
    bool WinUnderWay() const;

    bool winShown_ = false;
};

}  // namespace Tavorin::Screens
