#pragma once
// A pop-in for interface panels: each time the panel becomes active it grows from nothing to its
// scale with a slight overshoot, and optionally fades its image in once the pop is over. Objects
// beside the panel (its buttons under the same parent) pop with it, about the panel's pivot, so
// the whole reads as one piece; Leave plays the same backwards.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {
class Transform;
}

namespace UIAnimation::Scripts {

class CustomUI : public Engine::Component {
public:
    bool isFade = false;
    float duration = 0.25f;
    float delay = 0;  // for effects that wait before they start; the pop-in starts at once
};

class UIShow : public CustomUI {
public:
    // Set with the scene: siblings of the panel that pop with it.
    std::vector<Engine::Transform*> companions;

    void OnEnable() override;
    // A panel hidden mid-pop is left at its full scale and alpha, so the next pop reads them.
    void OnDisable() override;
    // Shrinks the panel and its companions away (in-back), then calls `done`.
    void Leave(std::function<void()> done);
    bool IsLeaving() const { return leaving_; }

private:
    struct Rest {
        Engine::Transform* transform;
        Engine::Vector3 position, scale;
    };
    // Where everything rests, read as the pop starts.
    void RecordRest();
    // Everything at `share` of the way from nothing to its rest.
    void Apply(float share);
    void RestoreRest();

    std::vector<Rest> rest_;
    Engine::Vector3 pivot_;
    float share_ = 1;
    bool leaving_ = false;
};

}  // namespace UIAnimation::Scripts
