#pragma once
// Makes what the game stored durable at the moments a phone app may be killed without warning:
// going to the background, quitting, and every `interval` seconds of play. Preference sets and
// analytics lines are already written when they return; this folds the preference journal into
// the database (so it stays small) and syncs the analytics log.
#include "engine/core/Component.h"

namespace Tavorin::App {

class LifecycleSaver : public Engine::Component {
public:
    float interval = 30;

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void SaveNow();
    double sinceSave_ = 0;
};

}  // namespace Tavorin::App
