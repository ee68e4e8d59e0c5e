/*
 * A press goes up to the popup, which answers by calling SetChosen on every star in its row.
 */
#include "src/collection/RateStar.h"

#include "src/collection/RatePopup.h"

namespace Tavorin::Screens::Elements {

void RateStar::OnPointerDown() {
    Button::OnPointerDown();
    if (ratePopup) ratePopup->OnStarClicked(index);
}

void RateStar::SetChosen(bool chosen) {
    if (fill) fill->SetFade(chosen ? 1.0f : 0.0f);
}

}  // namespace Tavorin::Screens::Elements
