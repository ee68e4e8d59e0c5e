/*
 * Checks the switch between game states. ChangeState stores the new state, then raises a general
 * event and, for states that have one, an event of their own. The fixture listens to all six
 * events and appends their names to raised, which shows both what was raised and in which order.
 * The current and previous states are static, and the tests count on both being None at the start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/core/Events.h"
#include "src/core/StatesManager.h"
#include "support/GameFixture.h"

namespace Tavorin::Managers {
namespace {

using State = StatesManager::State;

// Records every state event in the order it is raised.
class StatesManagerTest : public Testing::GameFixture {
protected:
    StatesManagerTest() {
        Listen(Events::StateChanged, "StateChanged");
        Listen(Events::CreatorState, "CreatorState");
        Listen(Events::MergeState, "MergeState");
        Listen(Events::FinishState, "FinishState");
        Listen(Events::RoomState, "RoomState");
        Listen(Events::MiniGameState, "MiniGameState");
    }
    // The name is captured by value because the parameter ends with this call while the handler
    // stays. The handler also holds this, so it is valid only while the fixture lives.
    void Listen(Event<>& event, std::string name) {
        (void)event.Add([this, name] { raised.push_back(name); });
    }
    std::vector<std::string> raised;
};

TEST_F(StatesManagerTest, EachStateRaisesStateChangedThenItsOwnEvent) {
    const struct {
        State state;
        const char* event;
    } cases[] = {{State::Creator, "CreatorState"},
                 {State::Merge, "MergeState"},
                 {State::Finish, "FinishState"},
                 {State::Room, "RoomState"},
                 {State::MiniGame, "MiniGameState"}};
    for (const auto& c : cases) {
        // Emptied for each row, so the comparison sees the two events of one change.
        raised.clear();
        StatesManager::ChangeState(c.state);
        EXPECT_EQ(raised, (std::vector<std::string>{"StateChanged", c.event})) << c.event;
        EXPECT_EQ(StatesManager::currentState, c.state);
    }
}

TEST_F(StatesManagerTest, HandlersAlreadySeeTheNewState) {
    // Would still be None after the change if the event came before the new state was stored.
    State seen = State::None;
    (void)Events::StateChanged.Add([&] { seen = StatesManager::currentState; });
    StatesManager::ChangeState(State::Merge);
    EXPECT_EQ(seen, State::Merge);
}

TEST_F(StatesManagerTest, RequestingTheCurrentStateChangesNothing) {
    StatesManager::ChangeState(State::Room);
    StatesManager::ChangeState(State::Creator);
    raised.clear();
    StatesManager::ChangeState(State::Creator);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(StatesManager::currentState, State::Creator);
    // Handled as a change, the repeated request would have made this Creator.
    EXPECT_EQ(StatesManager::previousState, State::Room);
}

TEST_F(StatesManagerTest, PreviousStateIsTheOneJustLeft) {
    EXPECT_EQ(StatesManager::currentState, State::None);
    EXPECT_EQ(StatesManager::previousState, State::None);
    StatesManager::ChangeState(State::Room);
    StatesManager::ChangeState(State::Creator);
    StatesManager::ChangeState(State::Merge);
    // Room, Creator, Merge: the previous state is one step back, not the first one.
    EXPECT_EQ(StatesManager::previousState, State::Creator);
    EXPECT_EQ(StatesManager::currentState, State::Merge);
}

TEST_F(StatesManagerTest, StatesWithoutAnEventRaiseOnlyStateChanged) {
    // Leaves None first, since a request for the current state raises nothing and the loop begins
    // with None.
    StatesManager::ChangeState(State::Room);
    // The number 42 matches no named state, yet it is stored and announced like the others; only
    // its name reads "Unknown".
    for (State state : {State::None, static_cast<State>(42)}) {
        raised.clear();
        StatesManager::ChangeState(state);
        EXPECT_EQ(raised, std::vector<std::string>{"StateChanged"});
        EXPECT_EQ(StatesManager::currentState, state);
    }
    EXPECT_EQ(StatesManager::StateName(static_cast<State>(42)), "Unknown");
    EXPECT_EQ(StatesManager::StateName(State::MiniGame), "MiniGame");
}

}  // namespace
}  // namespace Tavorin::Managers
