#pragma once
// One tab of the formula panel (normal, rare or legendary formulas). The open tab stands 20 units
// higher than the others.
#include "src/core/Button.h"
#include "src/lab/LabTypes.h"

namespace Tavorin::Entities {
class FormulaPanel;
}

namespace Tavorin::Screens::Elements {

class FormulaTypeButton : public Button {
public:
    static constexpr float kRaise = 20;
    static constexpr float kMoveTime = 0.15f;

    // Set with the scene; carried by the tab, not switched by the panel.
    const Engine::Sprite* onSprite = nullptr;
    const Engine::Sprite* offSprite = nullptr;
    // The resting height, recorded when the tab is wired.
    float defaultY = 0;
    Data::FormulaType type = Data::FormulaType::Normal;
    Entities::FormulaPanel* formulaPanel = nullptr;

    // Records the resting height and starts listening to taps.
    void Subscribe();
    void OnState();
    void OffState();

private:
    void OnClicked();
};

}  // namespace Tavorin::Screens::Elements
