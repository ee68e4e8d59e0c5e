#pragma once
// The laboratory, the screen of the Creator state: four trait bottles over their hold-to-pour
// buttons, the main bottle, the recipe guide with the slots that fill as new bottles are poured,
// the formula button, the back button to the garden and the grow-cell button to the merge stage.
// Only one bottle pours at a time: a second finger on another button does nothing.
#include <vector>

#include "src/core/Screen.h"
#include "src/lab/LabTypes.h"

namespace Engine {
struct Sprite;
}
namespace Tavorin {
class Button;
}
namespace Tavorin::Data {
class FormulaData;
}
namespace Tavorin::Entities {
class CreatorPart;
class FormulaPanel;
}  // namespace Tavorin::Entities
namespace Tavorin::Screens::Elements {
class BottleButton;
class FormulaItem;
}  // namespace Tavorin::Screens::Elements

namespace Tavorin::Screens {

class UnlockLegendFormulaPopup;

class BottleScreen : public Screen {
public:
    static constexpr float kFailBlinkTime = 0.2f;
    static constexpr int kFailBlinks = 3;

    struct PartData {
        BottleType type = BottleType::None;
        const Engine::Sprite* sprite = nullptr;
    };

    // Set with the scene.
    std::vector<Elements::BottleButton*> bottleButtons;
    Entities::CreatorPart* creatorPart = nullptr;
    Node* bottles = nullptr;
    Node* complete = nullptr;
    std::vector<Node*> parts;   // recipe slots; each slot's parent is what shows and hides
    std::vector<Node*> pluses;  // pluses[k] sits between slots k and k + 1
    std::vector<PartData> partDatas;
    Node* createFail = nullptr;
    int currentPart = 0;
    Button* formulaButton = nullptr;
    Entities::FormulaPanel* formulaPanel = nullptr;
    Node* formulaNotifi = nullptr;
    Button* backButton = nullptr;
    Node* guideFormula = nullptr;
    Elements::FormulaItem* guideFormulaItem = nullptr;
    Elements::FormulaItem* selectedFormulaItem = nullptr;
    // The guided tutorial's pointer at the formula button; may be null.
    Node* formulaArrow = nullptr;
    UnlockLegendFormulaPopup* unlockPopup = nullptr;
    Node* tutorialChooseFormula = nullptr;
    Button* growCellButton = nullptr;

    bool hasBottleSelected = false;
    BottleType currentBottleSelected = BottleType::None;

    void Subscribe() override;
    void OnDestroy() override;

    void OnBottleButtonSelected(BottleType type);
    void OnBottleButtonDeSelected(BottleType type);

    void OnBackButtonClicked();
    void OnNextButtonClick();
    void OnSettingButtonClicked();
    void OnFormulaButtonClicked();
    void CloseFormulaPanel();
    void CloseUnlockFormulaPopup();
    void OnCloseTutorialChooseFormula();

    // Picks the formula of the coming visit: the tutorial's at levels 0 and 1, else the most
    // recently unlocked formula whose animal is not made yet (any unlocked one when all are made),
    // or the one kept by the collect popup's grow-another button.
    void SelectFormula();

    void OnCorrectFormula();
    void OnCreatorState();
    void OnCreatorDone();
    void OnMergeState();
    void OnPartAdded(BottleType type);
    void OnCreateFailed();
    void OnButtonActive(ButtonType buttonType);
    void OnMiniGameState();
    void OnFormulaUnlocked(Data::FormulaData* formula);
    void OnRoomState();
    void OnFormulaItemClicked(Data::FormulaData* formula);

private:
    // Both formula items show `formula` and the guide is shown.
    void ShowFormula(Data::FormulaData* formula);
    void ShowFormula(Data::FormulaData* guide, Data::FormulaData* beside);
    void HideSlots();
    void HideFailure();
    void Leave();
    bool subscribed_ = false;
};

}  // namespace Tavorin::Screens
