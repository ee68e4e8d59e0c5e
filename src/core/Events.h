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

// The events in declaration order: name, the raise operation's parameters, and their names passed on.
// This list is the only place an event is written; the hub, its list of all events and the tests
// are generated from it.
// clang-format off
#define TAVORIN_EVENTS(X) \
    X(ApplicationStarted, (), ()) \
    X(ButtonDown, (), ()) \
    X(ButtonUp, (), ()) \
    X(ButtonClicked, (), ()) \
    X(BottleSelected, (BottleType type), (type)) \
    X(BottleDeSelected, (BottleType type), (type)) \
    X(BottleStartScale, (BottleType type), (type)) \
    X(NewCellCreated, (Engine::Vector3 position, int id), (position, id)) \
    X(CreatorState, (), ()) \
    X(CreatorDone, (), ()) \
    X(MergeState, (), ()) \
    X(FinishState, (), ()) \
    X(RoomState, (), ()) \
    X(MiniGameState, (), ()) \
    X(FullLiquid, (), ()) \
    X(PartAdded, (BottleType type), (type)) \
    X(CreateFailed, (), ()) \
    X(GoToAnimal, (Entities::Animal* animal), (animal)) \
    X(UserButtonClick, (ButtonType type), (type)) \
    X(ButtonActive, (ButtonType type), (type)) \
    X(DecorOneItem, (), ()) \
    X(DecorThreeItems, (), ()) \
    X(AnimalInfoShowed, (), ()) \
    X(PlaySound, (SoundType type), (type)) \
    X(StopSound, (SoundType type), (type)) \
    X(MusicChangeState, (), ()) \
    X(StateChanged, (), ()) \
    X(ApplicationUpdated, (), ()) \
    X(MiniGameWin, (), ()) \
    X(ClaimFormula, (), ()) \
    X(ResetBoardGame, (), ()) \
    X(RewardedVideoDisplayed, (), ()) \
    X(RewardedVideoHidden, (), ()) \
    X(CellCreated, (), ()) \
    X(MergeTutorialFinished, (), ()) \
    X(FormulaUnlocked, (Data::FormulaData* formulaData), (formulaData)) \
    X(AnimalSelected, (Entities::Animal* animal), (animal)) \
    X(CloseOutfitPopup, (), ()) \
    X(InterstitialShowed, (), ()) \
    X(InterstitialClosed, (), ()) \
    X(DecorItem, (Entities::DecorItem* decorItem), (decorItem)) \
    X(FormulaItemClicked, (Data::FormulaData* formulaData), (formulaData)) \
    X(ReloadAnimalBook, (), ()) \
    X(ShowCollectAnimalPopup, (const std::string& animalName), (animalName)) \
    X(ShowMergePopupInBook, (const std::string& animalName), (animalName)) \
    X(CorrectFormula, (), ()) \
    X(AnimalBookShowed, (), ()) \
    X(AnimalBookClosed, (), ()) \
    X(LiquidChanged, (float value), (value)) \
    X(NextBottleTutorial, (), ()) \
    X(CloseFormulaPanel, (), ()) \
    X(ShowTutorialMask, (Engine::RectTransform* rectTransform, bool isBlock), (rectTransform, isBlock)) \
    X(CloseTutorialMask, (), ()) \
    X(RefreshRoom, (), ()) \
    X(DailyRewardReceived, (), ()) \
    X(CreateCell, (int createdCellNum), (createdCellNum))
// clang-format on

// The event object whose handlers take the parameters of `void(Params...)`.
template <class Signature>
struct EventFor;
template <class... Args>
struct EventFor<void(Args...)> {
    using type = Event<Args...>;
};

class Events {
public:
    Events() = delete;

#define TAVORIN_DECLARE_EVENT(Name, Params, Args)                    \
    static inline constinit EventFor<void Params>::type Name{#Name}; \
    static void On##Name Params {                                    \
        Name.Raise Args;                                             \
    }

    TAVORIN_EVENTS(TAVORIN_DECLARE_EVENT)
#undef TAVORIN_DECLARE_EVENT

    // Every event of the list, in its order.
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
