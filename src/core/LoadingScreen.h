#pragma once
// Covers the first second and a half of the run: a bar fills while start-up and the first state
// settle behind it, then the screen hides itself whatever start-up has reached.
#include "src/core/Screen.h"

namespace Tavorin {
class Text;
}

namespace Tavorin::Screens {

class LoadingScreen : public Screen {
public:
    static constexpr float kDuration = 1.5f;

    // Set with the scene. `progress` drives the bar through its fill amount.
    Node* progress = nullptr;
    Text* loadingText = nullptr;

    void OnEnable() override;
};

}  // namespace Tavorin::Screens
