/*
 * Drives the development screen from application events: start-up loads the board tables into the
 * list, each update looks for the opening gesture, and a mini-game state event closes the screen.
 * The screen is the list's data source and supplies rows on request, reusing old ones where it
 * can. The ad switch reads its preference when enabled and writes changes back through the screen.
 */
#include "src/devtools/DevelopmentScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "src/core/Events.h"
#include "src/core/StatesManager.h"
#include "src/devtools/MiniGameItemDev.h"
#include "src/minigame/BoardData.h"
#include "src/minigame/BoardGameCreator.h"
#include "src/minigame/MiniGameManager.h"
#include "src/progress/PrefKeys.h"

namespace Tavorin::Development {

using Managers::MiniGameManager;

void DisableAdTonggle::OnEnable() {
    // Read before the base class runs, so that it starts from the stored state. Any value but 1, a
    // missing one included, means off.
    isOn = Engine::Prefs::GetInt(PrefKeys::DisableAdDev, 0) == 1;
    Tonggle::OnEnable();
}
void DisableAdTonggle::OnTonggleEnable() {
    if (screen) screen->OnDisableAd(true);
}
void DisableAdTonggle::OnTonggleDisable() {
    if (screen) screen->OnDisableAd(false);
}

void DevelopmentScreen::Subscribe() {
    // A second call would register each handler twice, hence the flag.
    if (!developmentBuild || subscribed_) return;
    subscribed_ = true;
    Events::ApplicationStarted.Add(this, &DevelopmentScreen::Initialize);
    Events::ApplicationUpdated.Add(this, &DevelopmentScreen::OnApplicationUpdated);
    Events::MiniGameState.Add(this, &DevelopmentScreen::OnMiniGameState);
}

void DevelopmentScreen::OnDestroy() {
    // The events hold a pointer to this screen, so each handler added in Subscribe has to be taken
    // out here; keep the two lists matched.
    Events::ApplicationStarted.Remove(this, &DevelopmentScreen::Initialize);
    Events::ApplicationUpdated.Remove(this, &DevelopmentScreen::OnApplicationUpdated);
    Events::MiniGameState.Remove(this, &DevelopmentScreen::OnMiniGameState);
}

void DevelopmentScreen::Initialize() {
    // A copy taken once at start-up: tables added afterwards do not appear. It is filled before
    // the reload, which needs the row count.
    data = MiniGameManager::boardTables;
    if (!scroller) return;
    scroller->dataSource = this;
    scroller->Reload(false);
}

// Start-up turns multi-touch off, so the fingers are counted from the raw touches.
void DevelopmentScreen::OnApplicationUpdated() {
    if (gameObject()->activeSelf()) return;
    // Needs exactly four touches; three or five do not open it. The check hangs on an application
    // event because it has to work while the screen's own object is inactive.
    if (Engine::Input::TouchCount() == kTouchesToOpen || Engine::Input::GetKeyDown("H")) Activate();
}

void DevelopmentScreen::OnMiniGameState() {
    Deactivate();
}

int DevelopmentScreen::NumberOfCells() {
    return static_cast<int>(data.size());
}

float DevelopmentScreen::CellSize(int) {
    return kCellSize;
}

Engine::GameObject* DevelopmentScreen::CellView(Engine::ScrollList& list, int index, Engine::GameObject* reusableCell) {
    // A recycled row keeps its screen pointer and click handler. One without the item component is
    // treated as absent and a new row is built.
    MiniGameItemDev* item = reusableCell ? reusableCell->GetComponent<MiniGameItemDev>() : nullptr;
    if (!item) {
        Engine::GameObject* cell = miniCellViewTemplate ? scene()->Instantiate(miniCellViewTemplate, list.gameObject()) : nullptr;
        item = cell ? cell->GetComponent<MiniGameItemDev>() : nullptr;
        if (!item) {
            Engine::Log::Error("DevelopmentScreen: the cell template has no MiniGameItemDev");
            // Remove the unusable row, or each request would leave another one under the list.
            if (cell) scene()->Destroy(cell);
            return nullptr;
        }
        item->screen = this;
    }
    // Renamed on each use, because a recycled row still bears the index it showed before.
    item->gameObject()->name = "board." + std::to_string(index);
    if (index >= 0 && index < NumberOfCells() && data[static_cast<size_t>(index)])
        item->SetData(data[static_cast<size_t>(index)]->name, index);
    return item->gameObject();
}

void DevelopmentScreen::OnDisableAd(bool isOn) {
    Engine::Prefs::SetInt(PrefKeys::DisableAdDev, isOn ? 1 : 0);
}

void DevelopmentScreen::StartGame(int index) {
    Engine::Log::Info("Start Game ", index);
    // The order matters: the choice is stored, then the board is built, and the state changes
    // last, so the stage is entered with its board in place.
    MiniGameManager::SetCurrentMiniGame(index);
    // The board is built here: starting the whole game again would leave the old board and
    // every start-up handler running twice.
    if (boardGameCreator) boardGameCreator->StartBoard(index);
    Managers::StatesManager::ChangeState(Managers::StatesManager::State::MiniGame);
}

}  // namespace Tavorin::Development
