#pragma once
// A hidden screen for testing: four fingers on the screen (or the H key) open it in a development
// run (--dev). It lists the mini-game's board tables and starts any of them, and switches ads off.
// In other runs it never subscribes, so nothing opens it.
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/ui/ScrollList.h"
#include "src/core/Screen.h"
#include "src/settings/Tonggle.h"

namespace MiniGame::Scripts {
class BoardTable;
}
namespace Tavorin::Entities {
class BoardGameCreator;
}

namespace Tavorin::Development {

class DevelopmentScreen;

// The ad-off switch: its state is the "Disable_Ad_dev" preference.
class DisableAdTonggle : public Screens::Elements::Tonggle {
public:
    DevelopmentScreen* screen = nullptr;  // set with the scene

    void OnEnable() override;
    void OnTonggleEnable() override;
    void OnTonggleDisable() override;
};

class DevelopmentScreen : public Screens::Screen, public Engine::ScrollListDataSource {
public:
    static constexpr int kTouchesToOpen = 4;
    static constexpr float kCellSize = 200;

    std::vector<MiniGame::Scripts::BoardTable*> data;
    Engine::ScrollList* scroller = nullptr;
    Engine::Prefab cellViewTemplate;
    Engine::Prefab miniCellViewTemplate;
    DisableAdTonggle* disableAd = nullptr;
    // Set with the scene: whether this is a development run, and the board maker a start uses.
    bool developmentBuild = false;
    Entities::BoardGameCreator* boardGameCreator = nullptr;

    void Subscribe() override;
    void OnDestroy() override;

    int NumberOfCells() override;
    float CellSize(int index) override;
    Engine::GameObject* CellView(Engine::ScrollList& list, int index, Engine::GameObject* reusableCell) override;

    void OnDisableAd(bool isOn);
    // Plays board table `index`: stored as the mini-game's progress, built at once and entered.
    void StartGame(int index);

private:
    void Initialize();
    void OnApplicationUpdated();
    void OnMiniGameState();
    bool subscribed_ = false;
};

}  // namespace Tavorin::Development
