#pragma once
// Asks the player to rate the game with one to five stars (five by default). Four or five stars
// open the game's store page; any rating, and a plain close, end the prompt. The room decides
// when it opens and stops asking once the game is rated.
#include <vector>

#include "src/core/Node.h"

namespace Tavorin::Screens {

namespace Elements {
class RateStar;
}

class RatePopup : public Node {
public:
    std::vector<Elements::RateStar*> rateStars;  // first to fifth
    int starNum = 5;
    Node* room = nullptr;  // set with the scene

    // Takes the stars and hands itself to each of them.
    void SetStars(std::vector<Elements::RateStar*> stars);
    void Activate() override;
    void OnStarClicked(int index);
    void OnRateButtonClicked();
    void OnClose();
};

}  // namespace Tavorin::Screens
