/*
 * The stars and starNum move together: a pressed star calls OnStarClicked, which redraws the row
 * and stores the rating that the rate button reads later.
 */
#include "src/collection/RatePopup.h"

#include "engine/prefs/Prefs.h"
#include "engine/services/PlatformServices.h"
#include "src/collection/RateStar.h"
#include "src/progress/PrefKeys.h"

namespace Tavorin::Screens {

void RatePopup::SetStars(std::vector<Elements::RateStar*> stars) {
    rateStars = std::move(stars);
    for (Elements::RateStar* star : rateStars) star->ratePopup = this;
}

void RatePopup::Activate() {
    Node::Activate();
    // Each opening starts from the full row: five stars give index 4, so starNum becomes 5.
    OnStarClicked(static_cast<int>(rateStars.size()) - 1);
}

void RatePopup::OnStarClicked(int index) {
    for (Elements::RateStar* star : rateStars) star->SetChosen(star->index <= index);
    starNum = index + 1;
}

void RatePopup::OnRateButtonClicked() {
    Engine::Prefs::SetInt(PrefKeys::IsGameRated, 1);
    if (starNum > 3) Engine::StorePage::Open();
    Deactivate();
}

void RatePopup::OnClose() { Deactivate(); }

}  // namespace Tavorin::Screens
