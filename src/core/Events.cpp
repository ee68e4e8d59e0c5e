#include "src/core/Events.h"

#include <iterator>

#include "engine/core/Log.h"

namespace Tavorin {
namespace {
EventBase* const kAll[] = {
    &Events::ApplicationStarted,
    &Events::ButtonDown,
    &Events::ButtonUp,
    &Events::ButtonClicked,
    &Events::BottleSelected,
    &Events::BottleDeSelected,
    &Events::BottleStartScale,
    &Events::NewCellCreated,
    &Events::CreatorState,
    &Events::CreatorDone,
    &Events::MergeState,
    &Events::FinishState,
    &Events::RoomState,
    &Events::MiniGameState,
    &Events::FullLiquid,
    &Events::PartAdded,
    &Events::CreateFailed,
    &Events::GoToAnimal,
    &Events::UserButtonClick,
    &Events::ButtonActive,
    &Events::DecorOneItem,
    &Events::DecorThreeItems,
    &Events::AnimalInfoShowed,
    &Events::PlaySound,
    &Events::StopSound,
    &Events::MusicChangeState,
    &Events::StateChanged,
    &Events::ApplicationUpdated,
    &Events::MiniGameWin,
    &Events::ClaimFormula,
    &Events::ResetBoardGame,
    &Events::RewardedVideoDisplayed,
    &Events::RewardedVideoHidden,
    &Events::CellCreated,
    &Events::MergeTutorialFinished,
    &Events::FormulaUnlocked,
    &Events::AnimalSelected,
    &Events::CloseOutfitPopup,
    &Events::InterstitialShowed,
    &Events::InterstitialClosed,
    &Events::DecorItem,
    &Events::FormulaItemClicked,
    &Events::ReloadAnimalBook,
    &Events::ShowCollectAnimalPopup,
    &Events::ShowMergePopupInBook,
    &Events::CorrectFormula,
    &Events::AnimalBookShowed,
    &Events::AnimalBookClosed,
    &Events::LiquidChanged,
    &Events::NextBottleTutorial,
    &Events::CloseFormulaPanel,
    &Events::ShowTutorialMask,
    &Events::CloseTutorialMask,
    &Events::RefreshRoom,
    &Events::DailyRewardReceived,
    &Events::CreateCell,
};
static_assert(std::size(kAll) == 56);
}  // namespace

std::span<EventBase* const> Events::All() {
    return kAll;
}

void Events::ResetForTests() {
    for (EventBase* event : kAll) event->Clear();
}

#ifdef TAVORIN_DEBUG
void Events::ReportHandlersLeftBy(const Engine::Object* object) {
    for (EventBase* event : kAll) {
        if (size_t left = event->CountOwnedBy(object))
            Engine::Log::Error("Events: object ", object->InstanceId(), " was destroyed with ", left,
                               " handler(s) still added to ", event->Name());
    }
}

bool Events::WatchDestroyedObjects() {
    Engine::Object::AddDestroyObserver(&ReportHandlersLeftBy);
    return true;
}
#endif

}  // namespace Tavorin
