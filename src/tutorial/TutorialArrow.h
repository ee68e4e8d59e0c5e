#pragma once
// One pointer of the guided tutorial, at the formula button or at one of the four bottle buttons.
// Its children "Text" and "Image" are the plain hint; with the tutorial switch on, "NewText"
// takes their place. Half a second after it shows, a bottle arrow makes its button pulse.
#include "src/core/Node.h"

namespace Tavorin::Screens::Elements {

class TutorialArrow : public Entity {
public:
    // Numbered as ButtonType.
    enum class ArrowPosition { Formula = 0, Cute = 1, Smart = 2, Strength = 3, Love = 4 };

    static constexpr float kEventDelay = 0.5f;

    // Set with the scene.
    ArrowPosition position = ArrowPosition::Formula;

    void Activate() override;
    // The bottle arrows raise BottleStartScale for their bottle; the formula arrow raises nothing.
    void EventTutorial();
};

}  // namespace Tavorin::Screens::Elements
