#pragma once
// Advances the outside services with the frame time, so that what they do on game time (the local
// ad network's delays and countdowns) follows the frames, fixed-step runs included. One sits on an
// object of the main scene.
#include "engine/core/Component.h"

namespace Engine {

class ServicesDriver : public Component {
public:
    void Update() override;
};

}  // namespace Engine
