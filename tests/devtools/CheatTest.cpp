// The auto-merge cheat on a real merge stage: it merges twins one pair at a time and ends by
// itself, and lets go at once when its cells are taken away or the stage ends.
#include <functional>
#include <string>
#include <vector>

#include "merge/MergeFixture.h"
#include "src/devtools/Cheat.h"

namespace Tavorin {
namespace {

using Development::Cheat;
using Entities::Mergeable;

// Puts four cells on a running round and attaches the cheat to the same manager, so a test only
// has to press the key.
class CheatTest : public Testing::MergeFixture {
protected:
    void SetUp() override {
        StartRound(4);
        manager->cellNumber = 3;
        for (int i = 0; i < 3; ++i) manager->OnGrowButtonClick();
        cells = Cells();
        ASSERT_EQ(cells.size(), 4u);
        // The x values run -2.4, -0.8, 0.8, 2.4: a row with even gaps of 1.6, centred on 0.
        for (int i = 0; i < 4; ++i) Place(cells[i], -2.4f + 1.6f * i, -3);
        cheat = scene->CreateObject("dev.cheat")->AddComponent<Cheat>();
        cheat->mergeManager = manager;
        RunFrames(1);
    }
    // Press and release get a frame each, so a second call counts as a new press and not as a key
    // still held.
    void PressA() {
        Engine::RawInput::PushKey({"A", true});
        RunFrames(1);
        Engine::RawInput::PushKey({"A", false});
        RunFrames(1);
    }

    std::vector<Mergeable*> cells;
    Cheat* cheat = nullptr;
};

TEST_F(CheatTest, TheAutoMergeRunsOnceAtATimeAndEndsWhenNoTwinsAreLeft) {
    PressA();
    ASSERT_TRUE(cheat->IsAutoMerging());
    // Pressed while the first run is still going, so a second routine would show in the count
    // below.
    PressA();
    EXPECT_EQ(cheat->RoutineCount(), 1u);
    // The 600-frame cap turns an auto-merge that never ends into a failed check instead of a hang.
    for (int frame = 0; frame < 600 && cheat->IsAutoMerging(); ++frame) RunFrames(1);
    EXPECT_FALSE(cheat->IsAutoMerging());
    // Four first-stage cells made two of the next stage, and those one of the stage after.
    ASSERT_EQ(Cells().size(), 1u);
    EXPECT_EQ(Cells()[0]->id, 2);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Info, {"Break"}));
}

struct Interruption {
    const char* what;
    std::function<void(Engine::Scene& scene, Mergeable* carried, Mergeable* twin)> interrupt;
};

const Interruption kInterruptions[] = {
    {"a finger takes the twin", [](Engine::Scene&, Mergeable*, Mergeable* twin) { twin->OnSelected(); }},
    {"the twin is hidden", [](Engine::Scene&, Mergeable*, Mergeable* twin) { twin->gameObject()->SetActive(false); }},
    {"the twin is destroyed", [](Engine::Scene& scene, Mergeable*, Mergeable* twin) { scene.Destroy(twin->gameObject()); }},
    {"a finger lets the carried cell go", [](Engine::Scene&, Mergeable* carried, Mergeable*) { carried->OnDeSelected(); }},
    {"the stage ends", [](Engine::Scene&, Mergeable*, Mergeable*) { Managers::StatesManager::ChangeState(State::Room); }},
};

// Takes only the parameter interface, because the fixture already brings the test base class with
// it.
class CheatInterruptionTest : public CheatTest, public ::testing::WithParamInterface<int> {};

TEST_P(CheatInterruptionTest, TheAutoMergeLetsGoWhenItsCellsAreTakenOrTheStageEnds) {
    const Interruption& c = kInterruptions[GetParam()];
    PressA();
    // Both pointers are read before the interruption, since the cheat may drop its references once
    // it lets go.
    Mergeable* carried = cheat->selected.Get();
    Mergeable* twin = cheat->selected2.Get();
    ASSERT_TRUE(carried && twin) << c.what;
    c.interrupt(*scene, carried, twin);
    RunFrames(2);
    EXPECT_FALSE(cheat->IsAutoMerging()) << c.what;
    // Only the carried cell is read after the interruption: one row destroys the twin, so that
    // pointer must not be used again.
    EXPECT_FALSE(carried->isSelected) << c.what << ": the carried cell is let go";
    EXPECT_TRUE(carried->gameObject()->activeSelf()) << c.what << ": nothing merged";
}

// The range is written by hand and must match the table: five rows give indices 0 to 4, and a
// sixth row would not run until the bound is raised.
INSTANTIATE_TEST_SUITE_P(Cases, CheatInterruptionTest, ::testing::Range(0, 5));

}  // namespace
}  // namespace Tavorin
