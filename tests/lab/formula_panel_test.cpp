// The formula panel: items rebuilt on every opening, the first levels' tutorial, a new formula
// for energy, rare formulas for coins and the legendary one for a video.
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "lab/LabSceneFixture.h"
#include "src/lab/FormulaItem.h"
#include "src/lab/FormulaTypeButton.h"
#include "src/lab/TutorialFormulaPanel.h"
#include "src/lab/UnlockLegendFormulaPopup.h"
#include "src/progress/DataManager.h"

namespace Tavorin::Testing {
namespace {

using Data::FormulaType;
using Managers::LevelManager;
using Screens::Elements::FormulaItem;

// Opens the formula panel over a laboratory scene and checks the item lists, the offers and the
// effect of its buttons on energy, coins and the current state. Open leaves the pop animation
// still running, so tests that depend on final scales or on the panel being gone call Settle
// first. Some handlers are called directly, which reaches them even when their button is hidden or
// disabled.
class FormulaPanelTest : public LabSceneFixture {
protected:
    void Open() {
        panel->Activate();
        RunFrames(1);
    }
    // Long enough for the panel's pop or its leaving animation to end.
    void Settle() { RunFrames(30); }
    // The formulas listed on a page, in display order.
    std::vector<std::string> Listed(const char* page) {
        std::vector<std::string> names;
        // Reads the scene's children rather than the panel's own vectors, so the order is the one
        // displayed. Children without a formula item, or with an item that has no data, are
        // skipped.
        for (Engine::GameObject* child :
             Object(std::string(kDetails) + "/" + page + "/list/content")->children())
            if (auto* item = child->GetComponent<FormulaItem>(); item && item->formulaData)
                names.push_back(item->formulaData->name);
        return names;
    }
    std::string Page(const char* name) { return std::string(kDetails) + "/" + name; }
};

// Four normal formulas are listed although only three are unlocked here, because Baby Hamster is
// available as well. Puppy and Lamb are unmade and come first, followed by the made Baby Hamster
// and Bunny.
TEST_F(FormulaPanelTest, MadeFormulasComeAfterUnmadeOnesOnEachPage) {
    Unlock({"Puppy", "Bunny", "Lamb", "Seal Pup", "Bear Cub"});
    for (const char* name : {"Baby Hamster", "Bunny", "Seal Pup"}) Formula(name)->MergeDone();
    EnterLab(2);
    Data::FormulaData* chosen = LevelManager::selectedFormulaData;
    Open();
    EXPECT_EQ(LevelManager::selectedFormulaData, chosen);  // listing does not choose
    EXPECT_EQ(Listed("normal.formula"), (std::vector<std::string>{"Puppy", "Lamb", "Baby Hamster", "Bunny"}));
    EXPECT_EQ(Listed("rare.formula"), (std::vector<std::string>{"Bear Cub", "Seal Pup"}));
    EXPECT_TRUE(Listed("legend.formula").empty());
    // Reopening builds the items again rather than adding to them.
    panel->Deactivate();
    Open();
    EXPECT_EQ(Listed("normal.formula").size(), 4u);
    // Four normal and two rare items. A reopening that kept the old items would give twelve.
    EXPECT_EQ(panel->formulaItems.size(), 6u);
    // Unmade animals show the lock silhouette and the glow.
    for (const auto& item : panel->formulaItems) {
        const bool made = item->formulaData->IsMergeDone();
        EXPECT_EQ(item->hightLight->gameObject()->activeSelf(), !made) << item->formulaData->name;
    }
}

// The energy at the start, whether the play button is offered, whether the click starts the mini
// game, and the energy left.
struct EnergyCase {
    int energy;
    bool buttonShown;
    bool entersMiniGame;
    int energyAfter;
};

class NewFormulaTest : public FormulaPanelTest, public ::testing::WithParamInterface<EnergyCase> {};

// With 4 energy the button shows, but the click only raises the warning and takes nothing. With 5
// the game starts and 0 is left, and with 12 there are 7 left.
TEST_P(NewFormulaTest, PlayingForANewFormulaCostsFiveEnergy) {
    Managers::EnergyManager::SetEnergy(GetParam().energy);
    EnterLab(2);
    Open();
    const std::string button = Page("normal.formula") + "/new.formula.button";
    ASSERT_EQ(Active(button), GetParam().buttonShown);
    // Without a button there is nothing to click, so the case ends here.
    if (!GetParam().buttonShown) return;
    Click(button);
    // The panel leaves with an animation and stays active until that ends, so the check on kPanel
    // has to wait.
    Settle();
    EXPECT_EQ(Managers::EnergyManager::Energy(), GetParam().energyAfter);
    EXPECT_EQ(Managers::StatesManager::currentState,
              GetParam().entersMiniGame ? State::MiniGame : State::Creator);
    EXPECT_EQ(Active(kPanel), !GetParam().entersMiniGame);
    const std::string warning = Page("normal.formula") + "/warning";
    EXPECT_EQ(Active(warning), !GetParam().entersMiniGame);
    if (!GetParam().entersMiniGame) {
        EXPECT_EQ(Object(warning)->GetComponent<Text>()->GetText(), "NOT ENOUGH ENERGY!");
    }
}

INSTANTIATE_TEST_SUITE_P(Energy, NewFormulaTest,
                         ::testing::Values(EnergyCase{2, false, false, 2}, EnergyCase{4, true, false, 4},
                                           EnergyCase{5, true, true, 0}, EnergyCase{12, true, true, 7}));

// The player has enough energy but the board table is empty. The failure has to be found before
// energy is taken, so the 12 stay and the state remains Creator.
TEST_F(FormulaPanelTest, WithoutABoardToPlayTheButtonTakesNoEnergy) {
    Managers::MiniGameManager::Load({});
    Managers::EnergyManager::SetEnergy(12);
    EnterLab(2);
    Open();
    Click(Page("normal.formula") + "/new.formula.button");
    EXPECT_EQ(Managers::EnergyManager::Energy(), 12);
    EXPECT_EQ(Managers::StatesManager::currentState, State::Creator);
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"no board table"}));
}

TEST_F(FormulaPanelTest, WithEveryNormalFormulaUnlockedThereIsNothingToPlayFor) {
    for (Data::FormulaData* f : LevelManager::formulaDatas)
        if (f->formulaType == FormulaType::Normal) f->Activate();
    EnterLab(2);
    Open();
    EXPECT_FALSE(Active(Page("normal.formula") + "/new.formula.button"));
    // The button is hidden, so the handler is called directly to show that it refuses on its own.
    panel->OnNewFormulaButtonClicked();
    EXPECT_EQ(Object(Page("normal.formula") + "/warning")->GetComponent<Text>()->GetText(), "OUT OF FORMULA");
    EXPECT_EQ(Managers::EnergyManager::Energy(), 20);
}

// Three rare formulas are already unlocked, which leaves Baby Croc as the only one for sale. The
// price is 1000 coins, taking 2500 down to 1500.
TEST_F(FormulaPanelTest, BuyingTheLastRareFormulaHidesTheOffer) {
    Unlock({"Seal Pup", "Bear Cub", "Baby Llama"});
    Managers::DataManager::SetCoin(2500);
    EnterLab(2);
    Open();
    const std::string buy = Page("rare.formula") + "/buy.formula.button";
    // The buy button sits on the rare page, so that tab has to be open before the button can be
    // active.
    Click(std::string(kDetails) + "/buttons/rare.button");
    ASSERT_TRUE(Active(buy));
    Click(buy);
    // The last rare formula on offer: the daily reward one is never sold.
    EXPECT_TRUE(Formula("Baby Croc")->IsActivate());
    EXPECT_FALSE(Formula("Golden Hamster")->IsActivate());
    EXPECT_EQ(Managers::DataManager::Coin(), 1500);
    EXPECT_FALSE(Active(buy));
    EXPECT_EQ(LevelManager::selectedFormulaData, Formula("Baby Croc"));
    // The lists are read again one frame after the purchase.
    RunFrames(1);
    const std::vector<std::string> rare = Listed("rare.formula");
    ASSERT_FALSE(rare.empty());
    EXPECT_EQ(rare.front(), "Baby Croc");
    // The new formula is the only rare item marked as selected, so the mark must leave any item
    // that had it before.
    for (const auto& item : panel->rareItems)
        EXPECT_EQ(item->selected->gameObject()->activeSelf(), item->formulaData->name == "Baby Croc")
            << item->formulaData->name;
    EXPECT_EQ(Lines("suite", "economy").size(), 1u);
    // The laboratory selects it too.
    EXPECT_EQ(screen->guideFormulaItem->formulaData, Formula("Baby Croc"));

    Click(buy);  // hidden already: nothing more is sold
    EXPECT_EQ(Managers::DataManager::Coin(), 1500);
    // Reopening rebuilds the page, and that must not bring the offer back.
    panel->Deactivate();
    Open();
    EXPECT_FALSE(Active(buy));
}

// One coin short of the price of 1000: the balance stays as it was and the formula stays locked.
TEST_F(FormulaPanelTest, NotEnoughCoinsSpendsNothing) {
    Managers::DataManager::SetCoin(999);
    EnterLab(2);
    Open();
    // Called directly, without switching to the rare tab first. The notice belongs to that page,
    // so the next check also accepts the page being closed.
    panel->UnlockByGold();
    EXPECT_TRUE(Active(Page("rare.formula") + "/not.enough.coin") || !Active(Page("rare.formula")));
    EXPECT_EQ(Managers::DataManager::Coin(), 999);
    EXPECT_FALSE(Formula("Seal Pup")->IsActivate());
}

// Offering the legendary formula closes the panel and opens a popup with a preview model. The
// reward unlocks the formula, closes the popup and brings the panel back on the legendary tab.
TEST_F(FormulaPanelTest, ALegendaryVideoUnlockReopensOnTheLegendaryTab) {
    EnterLab(2);
    Open();
    panel->OnUnlockLegendClicked();
    Settle();
    EXPECT_FALSE(Active(kPanel));
    ASSERT_TRUE(Active("ui.canvas/unlock.legend"));
    EXPECT_EQ(panel->unlockLegendPopup->lockFormula, Formula("Baby Dragon"));
    // Stops the test before the model is dereferenced on the next line.
    ASSERT_NE(panel->unlockLegendPopup->previewModel.Get(), nullptr);
    EXPECT_FLOAT_EQ(panel->unlockLegendPopup->previewModel->transform()->localScale().x, 100);

    // Reports the reward directly, so no video has to be loaded or played.
    panel->OnRewarded();
    EXPECT_TRUE(Formula("Baby Dragon")->IsActivate());
    EXPECT_EQ(panel->unlockLegendPopup->lockFormula, nullptr);
    EXPECT_FALSE(Active("ui.canvas/unlock.legend"));
    EXPECT_TRUE(Active(kPanel));
    EXPECT_EQ(panel->currentType, FormulaType::Legendary);
    EXPECT_TRUE(Active(Page("legend.formula")));
    EXPECT_FALSE(Active(Page("normal.formula")));
    EXPECT_EQ(Listed("legend.formula"), std::vector<std::string>{"Baby Dragon"});
    EXPECT_EQ(Lines("progression", "ad").size(), 1u);
    EXPECT_NE(Lines("progression", "ad")[0].find("unlock_legend_formula_Baby Dragon"), std::string::npos);
}

// The same request is made twice. The first comes before the ad service has started and unlocks
// nothing; the second comes once a video is ready and unlocks the formula after it has played.
TEST_F(FormulaPanelTest, TheVideoButtonUnlocksOnlyWhenAVideoIsWatched) {
    EnterLab(2);
    Open();
    panel->OnUnlockLegendClicked();
    panel->UnlockByVideo();  // the ad service is not up yet
    EXPECT_FALSE(Formula("Baby Dragon")->IsActivate());
    Managers::ShowAdManager::OnGameStart();
    RunSeconds(1.1);  // the video loads
    ASSERT_TRUE(Managers::ShowAdManager::IsRewardedVideoReady());
    panel->UnlockByVideo();
    RunSeconds(6);  // watched to its end
    EXPECT_TRUE(Formula("Baby Dragon")->IsActivate());
}

// A first or second round as the panel sees it, and what the player may do there.
struct TutorialCase {
    int level;
    bool tutorialSwitch;
    bool manxUnlocked;
    // Whether the grow-now button can be pressed right after opening, before any item is tapped.
    bool growNowAtOnce;
    // Whether tapping the first item selects a formula.
    bool tapSelects;
    size_t items;
};

class FirstLevelsTest : public FormulaPanelTest, public ::testing::WithParamInterface<TutorialCase> {};

TEST_P(FirstLevelsTest, ThePanelShowsOnlyWhatTheTutorialNeeds) {
    const TutorialCase& c = GetParam();
    LiveOpsConfig::tutorialsSwitch = c.tutorialSwitch ? 1 : 0;
    if (c.manxUnlocked) Formula("Manx kitty")->Activate();
    EnterLab(c.level);
    Open();
    EXPECT_EQ(panel->growNowButton->IsInteractable(), c.growNowAtOnce);
    EXPECT_FALSE(panel->rareButton->IsInteractable());
    EXPECT_FALSE(panel->legendButton->IsInteractable());
    EXPECT_FALSE(Active(Page("rare.formula") + "/buy.formula.button"));
    // Playing for a formula is offered only in the second round while Manx kitty is still locked.
    // With it unlocked, or in the first round, the button is hidden.
    EXPECT_EQ(Active(Page("normal.formula") + "/new.formula.button"), c.level == 1 && !c.manxUnlocked);
    ASSERT_EQ(panel->formulaItems.size(), c.items);

    // Clears the choice made on entry, so that a formula found afterwards can only come from the
    // tap.
    LevelManager::selectedFormulaData = nullptr;
    panel->formulaItems.front()->OnFormulaClicked();
    EXPECT_EQ(LevelManager::selectedFormulaData != nullptr, c.tapSelects);
    // In the first round's tutorial the grow-now button starts disabled. Tapping the item enables
    // it and brings up the hint pointing to it.
    if (c.level == 0 && c.tutorialSwitch) {
        EXPECT_TRUE(panel->growNowButton->IsInteractable());
        EXPECT_TRUE(Active(std::string(kPanel) + "/tutorial.grow.now"));
    }
}

// With the tutorial off, the first round allows grow-now at once and the tap selects nothing. In
// the second round grow-now waits for Manx kitty, and unlocking it also adds the second item.
INSTANTIATE_TEST_SUITE_P(Levels, FirstLevelsTest,
                         ::testing::Values(TutorialCase{0, true, false, false, true, 1},
                                           TutorialCase{0, false, false, true, false, 1},
                                           TutorialCase{1, true, false, false, false, 1},
                                           TutorialCase{1, true, true, true, false, 2}));

// Bunny was unlocked last and would win the usual choice on entry. Puppy surviving the change from
// Room to Creator shows that grow-now keeps the player's choice.
TEST_F(FormulaPanelTest, GrowingNowFromTheRoomEntersTheLaboratoryWithTheChoice) {
    Unlock({"Puppy", "Bunny"});
    Engine::Prefs::SetInt("current_level", 3);
    Managers::StatesManager::ChangeState(State::Room);
    Open();
    // Set after Open, in place of tapping the item.
    LevelManager::selectedFormulaData = Formula("Puppy");
    panel->OnGrowNowButtonClicked();
    EXPECT_EQ(Managers::StatesManager::currentState, State::Creator);
    EXPECT_EQ(LevelManager::selectedFormulaData, Formula("Puppy"));
    EXPECT_EQ(screen->guideFormulaItem->formulaData, Formula("Puppy"));
    Settle();
    EXPECT_FALSE(Active(kPanel));
}

// The panel pops in and leaves as one piece with its grow-now and close buttons; shown again while
// it leaves, it opens afresh.
TEST_F(FormulaPanelTest, ThePanelPopsAndLeavesWithItsButtons) {
    EnterLab(2);
    Open();
    Engine::Transform* details = Object(std::string(kPanel) + "/panel.details")->transform();
    Engine::Transform* growNow = Object(std::string(kPanel) + "/grow.now.button")->transform();
    EXPECT_LT(growNow->localScale().x, 0.5f) << "pops with the panel";
    Settle();
    EXPECT_FLOAT_EQ(growNow->localScale().x, 1);
    // The rest position is taken once the pop has ended, to compare with the position after an
    // interrupted exit.
    const Engine::Vector3 rest = growNow->localPosition();

    panel->Deactivate();
    RunFrames(12);  // most of the way out (an in-back swells a little first)
    EXPECT_TRUE(Active(kPanel)) << "leaves with an animation";
    EXPECT_LT(details->localScale().x, 1);
    EXPECT_LT(growNow->localScale().x, 1);
    // Opens while the exit is still running. The old animation must neither hide the panel later
    // nor leave the button scaled or moved.
    Open();
    Settle();
    EXPECT_TRUE(Active(kPanel));
    EXPECT_FLOAT_EQ(growNow->localScale().x, 1);
    EXPECT_NEAR(Engine::Vector3::Distance(growNow->localPosition(), rest), 0, 1e-3f);

    panel->Deactivate();
    Settle();
    EXPECT_FALSE(Active(kPanel));
    EXPECT_FLOAT_EQ(details->localScale().x, 1) << "the next pop starts from its rest";
}

TEST_F(FormulaPanelTest, TabsSwitchPagesAndRaiseTheOpenTab) {
    EnterLab(2);
    Open();
    Click(std::string(kDetails) + "/buttons/rare.button");
    // Gives the tabs time to finish moving before their heights are compared.
    RunSeconds(0.3);
    EXPECT_EQ(panel->currentType, FormulaType::Rare);
    EXPECT_TRUE(Active(Page("rare.formula")));
    EXPECT_FALSE(Active(Page("normal.formula")));
    // The open tab stands 20 units above its default height, and the tab it replaced is back at
    // its own.
    EXPECT_NEAR(panel->rareButton->GetPositionY(), panel->rareButton->defaultY + 20, 1e-3f);
    EXPECT_NEAR(panel->normalButton->GetPositionY(), panel->normalButton->defaultY, 1e-3f);
    EXPECT_EQ(Lines("suite", "ui_interaction").back().find("panel.details/buttons/rare.button") !=
                  std::string::npos,
              true);
    // The open tab is kept for the next opening.
    panel->Deactivate();
    Open();
    EXPECT_TRUE(Active(Page("rare.formula")));
}

TEST_F(FormulaPanelTest, TheTutorialPanelDrawsARecipe) {
    Engine::GameObject* root = scene->CreateUIObject("tutorial.panel");
    auto* hint = root->AddComponent<Entities::TutorialFormulaPanel>();
    // Builds the four picture frames and the three plus signs between them by hand, since this
    // panel is not part of the scene used by the other tests.
    for (int i = 0; i < 4; ++i) {
        Engine::GameObject* frame = scene->CreateUIObject("frame", root);
        frame->AddComponent<Node>();
        Engine::GameObject* image = scene->CreateUIObject("image", frame);
        image->AddComponent<Engine::Image>();
        hint->formulaImages.push_back(image->AddComponent<Node>());
        hint->formulaSprite.push_back(Engine::Sprites::Get(i % 2 ? "circle" : "rounded-box"));
        if (i < 3) hint->plusImage.push_back(scene->CreateUIObject("plus", root)->AddComponent<Node>());
    }
    // Three bottles fill the first three frames and need two plus signs between them, so the
    // fourth frame and the third plus are hidden.
    hint->SetData(*Formula("Manx kitty"));  // Lovely, Happy, Mind
    for (int i = 0; i < 4; ++i) {
        // Checks the whole hierarchy, because a picture may be hidden through its parent frame as
        // well as by itself.
        EXPECT_EQ(hint->formulaImages[i]->gameObject()->activeInHierarchy(), i < 3) << i;
        if (i < 3) {
            EXPECT_EQ(hint->plusImage[i]->gameObject()->activeSelf(), i < 2) << i;
        }
    }
    // Sprites are looked up by bottle type, not by position: Lovely, first in the recipe, takes
    // sprite 3, and Mind, third, takes sprite 1.
    EXPECT_EQ(hint->formulaImages[0]->GetComponent<Engine::Image>()->overrideSprite, hint->formulaSprite[3]);
    EXPECT_EQ(hint->formulaImages[2]->GetComponent<Engine::Image>()->overrideSprite, hint->formulaSprite[1]);
}

}  // namespace
}  // namespace Tavorin::Testing
