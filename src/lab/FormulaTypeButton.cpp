/*
 * Moves a tab between its resting height and kRaise above it, and passes a tap on as a sound, a
 * call to the panel and an analytics event. Subscribe has to run while the tab is at rest, because
 * both moves aim at the defaultY it records.
 */
#include "src/lab/FormulaTypeButton.h"

#include "src/ads/AnalyticsController.h"
#include "src/core/Events.h"
#include "src/lab/FormulaPanel.h"

namespace Tavorin::Screens::Elements {

namespace {
constexpr const char* kMoveOn = "move_on";
constexpr const char* kMoveOff = "move_off";
}  // namespace

void FormulaTypeButton::Subscribe() {
    defaultY = GetPositionY();
    pointerClick.Add([this] { OnClicked(); });
}

void FormulaTypeButton::OnClicked() {
    Events::OnPlaySound(SoundType::ButtonClicked);
    if (formulaPanel) formulaPanel->OnFormulaTypeButtonClicked(type);
    const std::string& name = gameObject()->name;
    AnalyticsController::SendUiInteractionEvent("click", name,
                                                "ui.canvas/panel.formula/panel.details/buttons/" + name);
}

void FormulaTypeButton::OnState() {
    // Both moves are stopped first, so that opposite tweens do not pull at the tab together.
    StopTween(kMoveOn, false);
    StopTween(kMoveOff, false);
    Sequence({Move(kMoveTime, GetPositionX(), defaultY + kRaise, GetPositionZ()), Name(kMoveOn)});
}

void FormulaTypeButton::OffState() {
    StopTween(kMoveOn, false);
    StopTween(kMoveOff, false);
    Sequence({Move(kMoveTime, GetPositionX(), defaultY, GetPositionZ()), Name(kMoveOff)});
}

}  // namespace Tavorin::Screens::Elements
