#pragma once
// Keyboard cheats of a development run: A plays the merge stage by itself, C adds 999999999
// coins (held at the largest balance).
//
// The auto-merge runs one routine at a time: it picks the first active cell with an active twin,
// picks it up and carries it to the twin until they merge, then looks again. It ends by itself
// when no two free cells share a stage, when either cell is gone, hidden or taken by a finger, or
// when the game leaves the merge stage.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

namespace Tavorin::Entities {
class Mergeable;
}
namespace Tavorin::Managers {
class MergeManager;
}

namespace Tavorin::Development {

class Cheat : public Engine::Component {
public:
    static constexpr int kCheatCoins = 999999999;
    // Share of the remaining distance the carried cell covers per second.
    static constexpr float kCarrySpeed = 5;
    static constexpr float kPauseBetweenMerges = 0.1f;

    Engine::Ref<Entities::Mergeable> selected;
    Engine::Ref<Entities::Mergeable> selected2;
    Managers::MergeManager* mergeManager = nullptr;  // set with the scene

    void Update() override;
    void AutoMerge();
    bool IsAutoMerging() const;

private:
    Engine::Routine AutoMergeRoutine();
    // The first free active cell with a free active twin, in list order.
    bool FindPair();
    Engine::RoutineId autoMerge_ = 0;
};

}  // namespace Tavorin::Development
