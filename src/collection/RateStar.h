#pragma once
// One star of the rate popup: pressing it chooses the rating up to this star.
#include "src/core/Button.h"

namespace Tavorin::Screens {
class RatePopup;
}

namespace Tavorin::Screens::Elements {

class RateStar : public Button {
public:
    int index = 0;                    // 0 for the first star
    RatePopup* ratePopup = nullptr;   // given by the popup
    Node* fill = nullptr;             // the gold star, faded out when not chosen (set with the scene)

    using Button::OnPointerDown;  // the event system's form stays visible
    void OnPointerDown() override;
    void SetChosen(bool chosen);
};

}  // namespace Tavorin::Screens::Elements
