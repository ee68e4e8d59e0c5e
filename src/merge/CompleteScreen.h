#pragma once
// The screen of the Finish state, over the new animal's growth animation: the animal's name, a
// needle swinging over the 400 / 600 / 800 / 1000 zones that picks what a video would pay, the
// plain claim of 200 coins, then the animal's fun fact with three ratings and the way back to the
// garden (through an interstitial when the pacing allows one). The level counter and the made
// flag are written on entry, so leaving the app here keeps the round.
#include <string_view>

#include "src/core/Screen.h"
#include "src/merge/AnimationCurve.h"

namespace Tavorin {
class Button;
class ParticleEffect;
}  // namespace Tavorin
namespace Tavorin::Managers {
class AdManager;
}

namespace Tavorin::Screens {

class FunFactPanel;

class CompleteScreen : public Screen {
public:
    static constexpr int kStartReward = 400;
    static constexpr int kPlainReward = 200;
    // The needle turns up to this far either way (degrees), at this many curve units a second.
    static constexpr float kNeedleRange = 75;
    static constexpr float kNeedleSpeed = 0.8f;
    static constexpr float kClaimx3Seconds = 1;
    static constexpr float kRateCloseDelay = 3;

    // Set with the scene.
    Text* name = nullptr;
    FunFactPanel* funFactPanel = nullptr;
    Button* loveButton = nullptr;
    Button* likeButton = nullptr;
    Button* dislikeButton = nullptr;
    ParticleEffect* loveParticle = nullptr;
    ParticleEffect* likeParticle = nullptr;
    ParticleEffect* dislikeParticle = nullptr;
    Node* rateContent = nullptr;
    Node* arrow = nullptr;
    // The needle's swing over time, values -1 to 1.
    AnimationCurve curve;
    Text* rewardedText = nullptr;
    Button* buttonReward = nullptr;
    Button* buttonClaim = nullptr;
    Node* rewardContent = nullptr;
    Text* collectText = nullptr;
    Managers::AdManager* adManager = nullptr;

    int rewardedCoin = kStartReward;
    float timeReward = 0;
    bool runReward = true;
    int previousRW = 0;
    // The video reward was granted on this screen.
    bool isClaimx3 = false;

    // What the needle at `degrees` pays: 400 from 30 to 75, 600 from -15 to below 30, 800 from
    // -52 to below -15, 1000 from -75 to below -52; `current` outside the zones.
    static int RewardForRotation(float degrees, int current);

    void Subscribe() override;
    void OnDestroy() override;
    void Update() override;

    void OnDoneButtonClicked();
    void OnClaimx3ButtonClicked();
    void OnLoveButtonClicked();
    void OnLikeButtonClicked();
    void OnDislikeButtonClicked();
    void OnNextButtonClicked();
    void ShowFunFactPanel();
    void Claimx3();
    void Claimx3Failed();

private:
    void OnFinishState();
    void OnCreatorState();
    void OnRoomState();
    void SetClaimButtons(bool interactable);
    void SetRateButtons(bool interactable);
    void Rate(std::string_view value, ParticleEffect* particle, std::string_view buttonName);
    // The legendary-formula offer of the garden takes the place of this level's interstitial.
    static bool LegendOfferWaits(int level);
};

}  // namespace Tavorin::Screens
