#pragma once
// Plays one clip of its object's skeletal animation and reports its end.
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace Engine {
class SkeletalAnimation;
}

namespace MiniGame::Scripts {

class SkeletalPlayAnimation : public Engine::Component {
public:
    std::string animationProperty = "walk";

    // Plays animationProperty once; `onComplete` runs at its end. A missing clip counts as
    // finished at once (with a warning), so whatever waits for it goes on.
    void PlayAnimation(std::function<void()> onComplete);
    void PlayAnimation(const std::string& name, bool isLoop);
    void OnDestroy() override;

private:
    Engine::SkeletalAnimation* Skeleton();

    Engine::SkeletalAnimation* skeleton_ = nullptr;
};

}  // namespace MiniGame::Scripts
