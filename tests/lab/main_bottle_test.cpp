// The main bottle: layers and the order of first pours, judging the full bottle, boiling and
// growing the cell.
#include <gtest/gtest.h>

#include "lab/LabSceneFixture.h"
#include "src/lab/CreatedCell.h"

namespace Tavorin::Testing {
namespace {

using Managers::LevelManager;

class MainBottleTest : public LabSceneFixture {
protected:
    int liquidChanges = 0;
    float lastLevel = 0;

    MainBottleTest() {
        (void)Events::LiquidChanged.Add([this](float level) {
            ++liquidChanges;
            lastLevel = level;
        });
    }
};

// The first cute opens a layer, smart a second, the next cute a third, and the repeated cute adds
// to that third. usedBottles keeps first pours only, so the return to cute makes a layer but no
// new entry.
TEST_F(MainBottleTest, EveryChangeOfBottleStartsALayer) {
    EnterLab();
    Pour("cute", 0.9);
    Pour("smart", 0.9);
    Pour("cute", 0.9);
    Pour("cute", 0.9);  // the same bottle again keeps its layer
    const auto& layers = mainBottle->liquid->layers;
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(mainBottle->usedBottles, (std::vector<BottleType>{BottleType::Happy, BottleType::Mind}));
    EXPECT_EQ(partsAdded, (std::vector<BottleType>{BottleType::Happy, BottleType::Mind}));
    EXPECT_EQ(layers[0].color, Engine::Color::Hex(0xFFD23F).WithAlpha(0.7f));
    EXPECT_EQ(layers[1].color, Engine::Color::Hex(0x3FA7FF).WithAlpha(0.7f));
    EXPECT_GT(layers[2].amount, layers[0].amount);  // poured twice
    EXPECT_FLOAT_EQ(mainBottle->liquid->level(), layers[0].amount + layers[1].amount + layers[2].amount);
    EXPECT_EQ(screen->currentPart, 2);
    EXPECT_EQ(fullLiquids, 0);
}

struct OrderCase {
    std::vector<const char*> pours;  // the last one pours until full
    bool correct;
};

class PourOrderTest : public MainBottleTest, public ::testing::WithParamInterface<OrderCase> {};

// The sequence of first pours is compared with the recipe. Pouring cute, smart, cute passes, since
// the return to cute is no first pour; a swapped order, an extra bottle or a missing one fails.
TEST_P(PourOrderTest, OnlyTheRecipesOrderOfFirstPoursIsCorrect) {
    EnterLab();  // Baby Hamster: Happy, Mind
    const auto& pours = GetParam().pours;
    // Stops one short of the last entry, which is left to PourUntilFull; with a single pour the
    // loop does not run. The list must not be empty, as back() needs an entry.
    for (size_t i = 0; i + 1 < pours.size(); ++i) Pour(pours[i], 0.9);
    PourUntilFull(pours.back());
    EXPECT_EQ(fullLiquids, 1);
    EXPECT_EQ(corrects, GetParam().correct ? 1 : 0);
    EXPECT_EQ(failures, GetParam().correct ? 0 : 1);
    EXPECT_EQ(LevelManager::currentLevelName, GetParam().correct ? "Baby Hamster" : "");
}

INSTANTIATE_TEST_SUITE_P(Orders, PourOrderTest,
                         ::testing::Values(OrderCase{{"cute", "smart"}, true},
                                           OrderCase{{"cute", "smart", "cute"}, true},
                                           OrderCase{{"smart", "cute"}, false},
                                           OrderCase{{"cute", "smart", "strength"}, false},
                                           OrderCase{{"cute"}, false}));

// The level changes once a frame: 160 steps from 0 to 0.8 make 0.005 a step.
TEST_F(MainBottleTest, FillingFromEmptyTakes160FramesAndStopsAtTheMark) {
    EnterLab();
    PourUntilFull("cute");
    EXPECT_EQ(liquidChanges, 160);
    EXPECT_NEAR(lastLevel, 0.8f, 1e-4f);
    EXPECT_FALSE(Active(std::string(kLab) + "/creator.part/main.bottle/line"));
}

TEST_F(MainBottleTest, ALevelOfExactlyTheMarkIsFull) {
    EnterLab();
    LevelManager::selectedFormulaData = Formula("Baby Hamster");
    // Sets by hand what the pours would leave, one step below the mark: 0.795 plus one frame's
    // 0.005 is 0.8, which must already count as full.
    mainBottle->usedBottles = {BottleType::Happy, BottleType::Mind};
    mainBottle->liquid->layers = {{.amount = 0.795f, .density = 1, .color = {}, .bubblesOpacity = 1}};
    mainBottle->liquid->UpdateLayers();
    mainBottle->canIncrease = true;
    RunFrames(1);
    EXPECT_EQ(fullLiquids, 1);
    EXPECT_EQ(corrects, 1);
    EXPECT_NEAR(mainBottle->liquid->level(), 0.8f, 1e-6f);
    // The bottle is judged once: further frames neither add liquid nor report it full again.
    RunFrames(5);
    EXPECT_EQ(fullLiquids, 1);
    EXPECT_EQ(liquidChanges, 1);
    EXPECT_NEAR(mainBottle->liquid->level(), 0.8f, 1e-6f);
    EXPECT_TRUE(mainBottle->canIncrease);  // stays on; the mark keeps the bottle from growing
}

// A missing formula has to end as an ordinary failure with a warning, not as a null access.
TEST_F(MainBottleTest, WithoutASelectedFormulaAFullBottleFails) {
    EnterLab();
    LevelManager::selectedFormulaData = nullptr;
    PourUntilFull("cute");
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"FORMULA NULL"}));
}

TEST_F(MainBottleTest, TheCorrectMixtureBoilsFadesAndGrowsTheCell) {
    EnterLab();
    Pour("cute", 1);
    PourUntilFull("smart");
    Engine::LayeredLiquid* liquid = mainBottle->liquid;
    EXPECT_FLOAT_EQ(liquid->turbulence1, 0.3f);
    EXPECT_FLOAT_EQ(liquid->turbulence2, 0.6f);
    EXPECT_FLOAT_EQ(liquid->speed, 1);
    // The fade fits a straight line from 1 to 0.5 over four seconds: 0.75 half-way, still above
    // 0.5 at 3.9 s. By 4.1 s the liquid is gone and the cell has taken its place.
    RunSeconds(2);
    EXPECT_NEAR(liquid->alpha, 0.75f, 0.02f);
    RunSeconds(1.9);
    EXPECT_GT(liquid->alpha, 0.5f);
    EXPECT_FALSE(mainBottle->cell->gameObject()->activeSelf());
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(liquid->alpha, 0);
    ASSERT_TRUE(mainBottle->cell->gameObject()->activeSelf());
    EXPECT_NE(mainBottle->cell->cellModel.Get(), nullptr);
    EXPECT_LT(mainBottle->cell->GetScale(), 1);
    // At 4.7 s the cell has its full size but nothing is reported done yet; that comes by 5.2 s,
    // so listeners find the cell fully grown.
    RunSeconds(0.6);
    EXPECT_NEAR(mainBottle->cell->GetScale(), 1, 1e-3f);
    EXPECT_EQ(dones, 0);
    RunSeconds(0.5);
    EXPECT_EQ(dones, 1);
}

TEST_F(MainBottleTest, ANewVisitEmptiesTheBottle) {
    EnterLab();
    Pour("cute", 1);
    // Leaving for the room and coming back is what resets the bottle. previousType returns to
    // None, so the bottle used last is not taken for a continued pour.
    Managers::StatesManager::ChangeState(State::Room);
    EnterLab();
    EXPECT_TRUE(mainBottle->liquid->layers.empty());
    EXPECT_TRUE(mainBottle->usedBottles.empty());
    EXPECT_EQ(mainBottle->previousType, BottleType::None);
    EXPECT_TRUE(Active(std::string(kLab) + "/creator.part/main.bottle/line"));
}

}  // namespace
}  // namespace Tavorin::Testing
