#pragma once
// A pop-in for interface panels: each time the panel becomes active it grows from nothing to its
// scale with a slight overshoot, and optionally fades its image in once the pop is over.
#include "engine/core/Component.h"

namespace UIAnimation::Scripts {

class CustomUI : public Engine::Component {
public:
    bool isFade = false;
    float duration = 0.25f;
    float delay = 0;  // for effects that wait before they start; the pop-in starts at once
};

class UIShow : public CustomUI {
public:
    void OnEnable() override;
    // A panel hidden mid-pop is left at its full scale and alpha, so the next pop reads them.
    void OnDisable() override;
};

}  // namespace UIAnimation::Scripts
