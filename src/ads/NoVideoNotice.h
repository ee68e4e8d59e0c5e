#pragma once
// Tells the player when a tap asked for a rewarded video and none can be shown right now.
#include "engine/core/Component.h"

namespace Tavorin::Screens {
class Notice;
}

namespace Tavorin {

class NoVideoNotice : public Engine::Component {
public:
    // Set with the scene.
    Screens::Notice* notice = nullptr;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnNoRewardedVideo();
};

}  // namespace Tavorin
