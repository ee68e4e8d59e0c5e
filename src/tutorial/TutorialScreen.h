#pragma once
// Runs the guided tutorial's script of the laboratory visit: an arrow points at the one button to
// press and only that button works. A formula step ends when the formula panel closes; a bottle
// step ends when the main bottle's liquid reaches the step's flag, so the player pours the
// recipe's bottles in order and in even parts (for n bottles the flags are 0.8 * k / n, the last
// one the full mark). After a failed fill has emptied the bottle the script starts again from its
// first step, since the arrows alone could never lead out of it.
#include <vector>

#include "src/core/Screen.h"
#include "src/tutorial/TutorialInfo.h"

namespace Tavorin::Screens::Elements {
class TutorialArrow;
}

namespace Tavorin::Screens {

class TutorialScreen : public Screen {
public:
    // Set with the scene.
    std::vector<Data::TutorialInfo> tutorialInfos;
    std::vector<Elements::TutorialArrow*> tutorialArrows;  // one per position

    // The running script; null when the visit's level has none.
    const Data::TutorialInfo* currentTutorialInfo = nullptr;
    int currentStep = -1;
    std::vector<float> liquidFlags;
    float currentFlag = 0;

    void Subscribe() override;
    void Unsubscribe();
    void OnDestroy() override;

    void OnCreatorState();
    void OnUserButtonClick(ButtonType type);
    void OnCreatedFailed();
    void OnCreatedDone();
    void OnLiquidChanged(float value);
    void OnCloseFormulaPanel();
    void OnNextStep();

private:
    void StartScript();
    void BuildFlags();
    // The flag that ends step `step`; the full mark past the end of the list.
    float FlagAt(int step) const;
    bool StepIs(ButtonType button) const;
    void HideArrows();
    bool subscribed_ = false;
};

}  // namespace Tavorin::Screens
