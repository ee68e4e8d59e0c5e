/*
 * Shows one tutorial pointer and, with the tutorial switch on, swaps its plain hint for the full
 * one and schedules the bottle's pulse. With the switch off, Activate ends early and nothing
 * pulses.
 */
#include "src/tutorial/TutorialArrow.h"

#include "engine/core/GameObject.h"
#include "src/core/Events.h"
#include "src/tutorial/TutorialsManager.h"

namespace Tavorin::Screens::Elements {

void TutorialArrow::Activate() {
    Entity::Activate();
    if (!Managers::TutorialsManager::IsTutorialEnabled()) return;
    Engine::GameObject* text = gameObject()->Find("Text");
    Engine::GameObject* image = gameObject()->Find("Image");
    Engine::GameObject* newText = gameObject()->Find("NewText");
    if (text && image && newText) {
        text->SetActive(false);
        image->SetActive(false);
        newText->SetActive(true);
    }
    // Hiding the arrow within the delay stops the sequence: a hidden arrow makes nothing pulse.
    StopTween("event_tutorial", false);
    Sequence({Delay(kEventDelay), Name("event_tutorial"), Complete([this] { EventTutorial(); })});
}

void TutorialArrow::EventTutorial() {
    if (position == ArrowPosition::Formula) return;
    // Formula holds number 0, so bottles start one later: Cute (1) becomes bottle 0, Love (4)
    // bottle 3.
    Events::OnBottleStartScale(static_cast<BottleType>(static_cast<int>(position) - 1));
}

}  // namespace Tavorin::Screens::Elements
