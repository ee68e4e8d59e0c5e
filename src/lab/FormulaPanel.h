#pragma once
// The player's book of recipes, opened from the garden's grow button and the laboratory's formula
// button. Three tabs list the unlocked formulas of each rarity (unmade ones first); from here the
// player picks a formula and grows it, spends 5 energy on the mini-game that wins a new normal
// formula, buys the next rare formula for 1000 coins, or unlocks the next legendary one with a
// rewarded video through the offer popup. During the first two levels it shows only what the
// guided tutorial needs. The items are built anew every time the panel opens.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "src/core/Node.h"
#include "src/lab/LabTypes.h"

namespace Tavorin {
class Button;
}
namespace Tavorin::Data {
class FormulaData;
}
namespace Tavorin::Screens {
class UnlockLegendFormulaPopup;
}
namespace Tavorin::Screens::Elements {
class FormulaItem;
class FormulaTypeButton;
}  // namespace Tavorin::Screens::Elements

namespace Engine {
class CanvasGroup;
}
namespace UIAnimation::Scripts {
class UIShow;
}

namespace Tavorin::Entities {

class FormulaPanel : public Node {
public:
    static constexpr int kNewFormulaEnergy = 5;
    // The new-formula button shows from this much energy on, below the price.
    static constexpr int kNewFormulaButtonEnergy = 3;
    static constexpr int kRareFormulaPrice = 1000;
    static constexpr const char* kUnlockPlacement = "unlock_formula";
    static constexpr const char* kOutOfFormula = "OUT OF FORMULA";
    static constexpr Engine::Color kDisabledTab{0.5f, 0.5f, 0.5f, 1};

    using FormulaItem = Screens::Elements::FormulaItem;
    using FormulaTypeButton = Screens::Elements::FormulaTypeButton;

    // The tabs are wired when the panel is created.
    FormulaPanel(FormulaTypeButton* normalButton, FormulaTypeButton* rareButton,
                 FormulaTypeButton* legendButton);

    // Set with the scene: the prefab every listed formula is copied from.
    std::string formulaItemTemplate;
    std::vector<Engine::Ref<FormulaItem>> formulaItems;
    std::vector<Engine::Ref<FormulaItem>> rareItems;
    std::vector<Data::FormulaData*> formulaDatas;
    Node* parentNormalList = nullptr;
    Node* parentRareList = nullptr;
    Node* parentLegendList = nullptr;
    FormulaTypeButton* normalButton;
    FormulaTypeButton* rareButton;
    FormulaTypeButton* legendButton;
    Data::FormulaType currentType = Data::FormulaType::Normal;
    Node* normalContent = nullptr;
    Node* rareContent = nullptr;
    Node* legendContent = nullptr;
    Button* newFormulaButton = nullptr;
    Button* unlockByCoinButton = nullptr;
    Button* unlockByVideoButton = nullptr;
    Screens::UnlockLegendFormulaPopup* unlockLegendPopup = nullptr;
    std::vector<Data::FormulaData*> rareFormulas;
    std::vector<Data::FormulaData*> legendFomulas;
    Node* tutorialRareButton = nullptr;
    Node* tutorialUnlockByCoin = nullptr;
    Node* coinAnim = nullptr;
    Node* notEnoughCoin = nullptr;
    Text* unlockNormalWarning = nullptr;
    Button* growNowButton = nullptr;
    Node* tutorialNewFormula = nullptr;
    Node* tutorialItemFormula = nullptr;
    Node* tutorialGrowNow = nullptr;
    Button* closeButton = nullptr;

    // Set with the scene: the pop of the panel and its buttons, and the group that stops taking
    // touches while it leaves.
    UIAnimation::Scripts::UIShow* popIn = nullptr;
    Engine::CanvasGroup* touches = nullptr;

    // Hiding plays the panel's leaving animation first; showing it while it leaves opens it afresh.
    void Activate() override;
    void Deactivate() override;

    void Awake() override;
    // Every opening rebuilds the panel.
    void OnEnable() override;
    void OnDestroy() override;

    void OnNewFormulaButtonClicked();
    void UnlockByGold();
    void OnUnlockLegendClicked();
    void UnlockByVideo();
    void CloseUnlockLegendPopup();
    void OnGrowNowButtonClicked();
    void OnFormulaTypeButtonClicked(Data::FormulaType type);
    void OnRewarded();
    // The first level's one-shot tutorial step: tapping the item leads on to the grow-now button.
    void OnFormulaItemClicked(Data::FormulaData* formula);

private:
    FormulaTypeButton* TabOf(Data::FormulaType type) const;
    Node* PageOf(Data::FormulaType type) const;
    // Copies the template under `parent`, shows it and fills it.
    FormulaItem* AddItem(Data::FormulaData* formula, Engine::GameObject* parent);
    void BuildItems(int level);
    void ShowNotifications();
    void LimitToTutorial(int level);
    void OpenEverything();
    void ShowUnlockButtons(int level);
    void SetTabEnabled(FormulaTypeButton* tab, bool enabled);

    bool tutorialHandlerAdded_ = false;
};

}  // namespace Tavorin::Entities
