#pragma once
// The game's event hub: publishers raise an event with On<Name>(payload) and every handler added
// to it runs at once, in the order of adding. Components meet here instead of holding each other.
//
//     Events::StateChanged.Add(this, &Room::OnStateChanged);     // in Subscribe
//     Events::StateChanged.Remove(this, &Room::OnStateChanged);  // in OnDestroy
//     Events::OnStateChanged();
#include <span>
#include <string>

#include "engine/core/Math.h"
#include "src/core/Event.h"
#include "src/lab/LabTypes.h"
#include "src/settings/SoundTypes.h"

// Payload objects travel by pointer; their classes belong to the subsystems that raise them.
namespace Engine {
class RectTransform;
}  // namespace Engine

namespace Tavorin::Data {
class FormulaData;
}  // namespace Tavorin::Data

namespace Tavorin::Entities {
class Animal;
class DecorItem;
}  // namespace Tavorin::Entities

namespace Tavorin {

class Events {
public:
    Events() = delete;

    static inline constinit Event<> ApplicationStarted{"ApplicationStarted"};
    static void OnApplicationStarted() { ApplicationStarted.Raise(); }

    static inline constinit Event<> ButtonDown{"ButtonDown"};
    static void OnButtonDown() { ButtonDown.Raise(); }

    static inline constinit Event<> ButtonUp{"ButtonUp"};
    static void OnButtonUp() { ButtonUp.Raise(); }

    static inline constinit Event<> ButtonClicked{"ButtonClicked"};
    static void OnButtonClicked() { ButtonClicked.Raise(); }

    static inline constinit Event<BottleType> BottleSelected{"BottleSelected"};
    static void OnBottleSelected(BottleType type) { BottleSelected.Raise(type); }

    static inline constinit Event<BottleType> BottleDeSelected{"BottleDeSelected"};
    static void OnBottleDeSelected(BottleType type) { BottleDeSelected.Raise(type); }

    static inline constinit Event<BottleType> BottleStartScale{"BottleStartScale"};
    static void OnBottleStartScale(BottleType type) { BottleStartScale.Raise(type); }

    static inline constinit Event<Engine::Vector3, int> NewCellCreated{"NewCellCreated"};
    static void OnNewCellCreated(Engine::Vector3 position, int id) { NewCellCreated.Raise(position, id); }

    static inline constinit Event<> CreatorState{"CreatorState"};
    static void OnCreatorState() { CreatorState.Raise(); }

    static inline constinit Event<> CreatorDone{"CreatorDone"};
    static void OnCreatorDone() { CreatorDone.Raise(); }

    static inline constinit Event<> MergeState{"MergeState"};
    static void OnMergeState() { MergeState.Raise(); }

    static inline constinit Event<> FinishState{"FinishState"};
    static void OnFinishState() { FinishState.Raise(); }

    static inline constinit Event<> RoomState{"RoomState"};
    static void OnRoomState() { RoomState.Raise(); }

    static inline constinit Event<> MiniGameState{"MiniGameState"};
    static void OnMiniGameState() { MiniGameState.Raise(); }

    static inline constinit Event<> FullLiquid{"FullLiquid"};
    static void OnFullLiquid() { FullLiquid.Raise(); }

    static inline constinit Event<BottleType> PartAdded{"PartAdded"};
    static void OnPartAdded(BottleType type) { PartAdded.Raise(type); }

    static inline constinit Event<> CreateFailed{"CreateFailed"};
    static void OnCreateFailed() { CreateFailed.Raise(); }

    static inline constinit Event<Entities::Animal*> GoToAnimal{"GoToAnimal"};
    static void OnGoToAnimal(Entities::Animal* animal) { GoToAnimal.Raise(animal); }

    static inline constinit Event<ButtonType> UserButtonClick{"UserButtonClick"};
    static void OnUserButtonClick(ButtonType type) { UserButtonClick.Raise(type); }

    static inline constinit Event<ButtonType> ButtonActive{"ButtonActive"};
    static void OnButtonActive(ButtonType type) { ButtonActive.Raise(type); }

    static inline constinit Event<> DecorOneItem{"DecorOneItem"};
    static void OnDecorOneItem() { DecorOneItem.Raise(); }

    static inline constinit Event<> DecorThreeItems{"DecorThreeItems"};
    static void OnDecorThreeItems() { DecorThreeItems.Raise(); }

    static inline constinit Event<> AnimalInfoShowed{"AnimalInfoShowed"};
    static void OnAnimalInfoShowed() { AnimalInfoShowed.Raise(); }

    static inline constinit Event<SoundType> PlaySound{"PlaySound"};
    static void OnPlaySound(SoundType type) { PlaySound.Raise(type); }

    static inline constinit Event<SoundType> StopSound{"StopSound"};
    static void OnStopSound(SoundType type) { StopSound.Raise(type); }

    static inline constinit Event<> MusicChangeState{"MusicChangeState"};
    static void OnMusicChangeState() { MusicChangeState.Raise(); }

    static inline constinit Event<> StateChanged{"StateChanged"};
    static void OnStateChanged() { StateChanged.Raise(); }

    static inline constinit Event<> ApplicationUpdated{"ApplicationUpdated"};
    static void OnApplicationUpdated() { ApplicationUpdated.Raise(); }

    static inline constinit Event<> MiniGameWin{"MiniGameWin"};
    static void OnMiniGameWin() { MiniGameWin.Raise(); }

    static inline constinit Event<> ClaimFormula{"ClaimFormula"};
    static void OnClaimFormula() { ClaimFormula.Raise(); }

    static inline constinit Event<> ResetBoardGame{"ResetBoardGame"};
    static void OnResetBoardGame() { ResetBoardGame.Raise(); }

    static inline constinit Event<> RewardedVideoDisplayed{"RewardedVideoDisplayed"};
    static void OnRewardedVideoDisplayed() { RewardedVideoDisplayed.Raise(); }

    static inline constinit Event<> RewardedVideoHidden{"RewardedVideoHidden"};
    static void OnRewardedVideoHidden() { RewardedVideoHidden.Raise(); }

    static inline constinit Event<> CellCreated{"CellCreated"};
    static void OnCellCreated() { CellCreated.Raise(); }

    static inline constinit Event<> MergeTutorialFinished{"MergeTutorialFinished"};
    static void OnMergeTutorialFinished() { MergeTutorialFinished.Raise(); }

    static inline constinit Event<Data::FormulaData*> FormulaUnlocked{"FormulaUnlocked"};
    static void OnFormulaUnlocked(Data::FormulaData* formulaData) { FormulaUnlocked.Raise(formulaData); }

    static inline constinit Event<Entities::Animal*> AnimalSelected{"AnimalSelected"};
    static void OnAnimalSelected(Entities::Animal* animal) { AnimalSelected.Raise(animal); }

    static inline constinit Event<> CloseOutfitPopup{"CloseOutfitPopup"};
    static void OnCloseOutfitPopup() { CloseOutfitPopup.Raise(); }

    static inline constinit Event<> InterstitialShowed{"InterstitialShowed"};
    static void OnInterstitialShowed() { InterstitialShowed.Raise(); }

    static inline constinit Event<> InterstitialClosed{"InterstitialClosed"};
    static void OnInterstitialClosed() { InterstitialClosed.Raise(); }

    static inline constinit Event<Entities::DecorItem*> DecorItem{"DecorItem"};
    static void OnDecorItem(Entities::DecorItem* decorItem) { DecorItem.Raise(decorItem); }

    static inline constinit Event<Data::FormulaData*> FormulaItemClicked{"FormulaItemClicked"};
    static void OnFormulaItemClicked(Data::FormulaData* formulaData) {
        FormulaItemClicked.Raise(formulaData);
    }

    static inline constinit Event<> ReloadAnimalBook{"ReloadAnimalBook"};
    static void OnReloadAnimalBook() { ReloadAnimalBook.Raise(); }

    static inline constinit Event<const std::string&> ShowCollectAnimalPopup{"ShowCollectAnimalPopup"};
    static void OnShowCollectAnimalPopup(const std::string& animalName) {
        ShowCollectAnimalPopup.Raise(animalName);
    }

    static inline constinit Event<const std::string&> ShowMergePopupInBook{"ShowMergePopupInBook"};
    static void OnShowMergePopupInBook(const std::string& animalName) {
        ShowMergePopupInBook.Raise(animalName);
    }

    static inline constinit Event<> CorrectFormula{"CorrectFormula"};
    static void OnCorrectFormula() { CorrectFormula.Raise(); }

    static inline constinit Event<> AnimalBookShowed{"AnimalBookShowed"};
    static void OnAnimalBookShowed() { AnimalBookShowed.Raise(); }

    static inline constinit Event<> AnimalBookClosed{"AnimalBookClosed"};
    static void OnAnimalBookClosed() { AnimalBookClosed.Raise(); }

    static inline constinit Event<float> LiquidChanged{"LiquidChanged"};
    static void OnLiquidChanged(float value) { LiquidChanged.Raise(value); }

    static inline constinit Event<> NextBottleTutorial{"NextBottleTutorial"};
    static void OnNextBottleTutorial() { NextBottleTutorial.Raise(); }

    static inline constinit Event<> CloseFormulaPanel{"CloseFormulaPanel"};
    static void OnCloseFormulaPanel() { CloseFormulaPanel.Raise(); }

    static inline constinit Event<Engine::RectTransform*, bool> ShowTutorialMask{"ShowTutorialMask"};
    static void OnShowTutorialMask(Engine::RectTransform* rectTransform, bool isBlock) {
        ShowTutorialMask.Raise(rectTransform, isBlock);
    }

    static inline constinit Event<> CloseTutorialMask{"CloseTutorialMask"};
    static void OnCloseTutorialMask() { CloseTutorialMask.Raise(); }

    static inline constinit Event<> RefreshRoom{"RefreshRoom"};
    static void OnRefreshRoom() { RefreshRoom.Raise(); }

    static inline constinit Event<> DailyRewardReceived{"DailyRewardReceived"};
    static void OnDailyRewardReceived() { DailyRewardReceived.Raise(); }

    static inline constinit Event<int> CreateCell{"CreateCell"};
    static void OnCreateCell(int createdCellNum) { CreateCell.Raise(createdCellNum); }

    // Every event above, in this order.
    static std::span<EventBase* const> All();
    // Empties every list, so each test starts from a fresh hub.
    static void ResetForTests();

#ifdef TAVORIN_DEBUG
private:
    // Reports handlers still added by an engine object when it is destroyed; components remove
    // theirs in OnDestroy, which runs before.
    static void ReportHandlersLeftBy(const Engine::Object* object);
    static bool WatchDestroyedObjects();
    static inline const bool watchingDestroyedObjects_ = WatchDestroyedObjects();
#endif
};

}  // namespace Tavorin
