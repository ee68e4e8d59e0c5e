#pragma once
// Brings the game up when its object is created: every static manager in a fixed order, the hub
// handlers of every screen and world component (that order fixes the order of their reactions
// to each state change), the outside services, then ApplicationStarted. From the first frame after
// start-up it raises ApplicationUpdated once a frame.
#include <string_view>
#include <vector>

#include "src/core/Node.h"

namespace Tavorin {
class ReviveEnergy;
}
namespace Tavorin::Entities {
class MainCamera;
class RoomView;
class Sounds;
class BoardGameCreator;
}  // namespace Tavorin::Entities
namespace Tavorin::Screens {
class Screen;
class LoadingScreen;
}  // namespace Tavorin::Screens

namespace Tavorin::Managers {

class AdManager;

class ApplicationManager : public Node {
public:
    // The scene's references. They arrive with the constructor because start-up runs in Awake,
    // which the engine calls inside AddComponent.
    struct Refs {
        Entities::MainCamera* mainCamera = nullptr;
        // Subscribed in this order.
        std::vector<Screens::Screen*> screens;
        Entities::RoomView* roomView = nullptr;
        AdManager* adManager = nullptr;
        Entities::Sounds* sounds = nullptr;
        Entities::BoardGameCreator* boardGameCreator = nullptr;
        ReviveEnergy* reviveEnergy = nullptr;
        Screens::LoadingScreen* loadingScreen = nullptr;
        bool isSandbox = false;
    };

    explicit ApplicationManager(Refs refs);

    // The live manager, set first thing at start-up.
    static inline ApplicationManager* instance = nullptr;
    // Testing switch: video rewards are granted without a video, no interstitial or banner shows.
    static inline bool isSandbox = false;

    Entities::MainCamera* mainCamera;
    std::vector<Screens::Screen*> screens;
    Entities::RoomView* roomView;
    AdManager* adManager;
    Entities::Sounds* sounds;
    Entities::BoardGameCreator* boardGameCreator;
    ReviveEnergy* reviveEnergy;
    Screens::LoadingScreen* loadingScreen;
    // True once start-up has run to the end; a step that fails leaves it false for the run.
    bool isInitialize = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    static constexpr int kTargetFrameRate = 60;

    static void ResetForTests();

private:
    void Initialize();
    // Daily ad counters, run when an ad starts showing.
    void OnInterstitialShowed();
    void OnRewardedVideoDisplayed();
};

}  // namespace Tavorin::Managers
