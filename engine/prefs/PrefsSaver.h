#pragma once
// Makes the preference store durable at the moments a phone app may be killed without warning:
// going to the background, quitting, and every `interval` seconds of play. Sets are already on
// disk when they return; Save folds the journal into the database so it stays small.
#include "engine/core/Component.h"

namespace Engine {

class PrefsSaver : public Component {
public:
    float interval = 30;

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    double sinceSave_ = 0;
};

}  // namespace Engine
