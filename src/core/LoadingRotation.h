#pragma once
// Spins the loading icon by a fixed step per frame, so its speed follows the frame rate
// (600 degrees a second at 60 frames a second).
#include "src/core/Node.h"

namespace Tavorin::Entities {

class LoadingRotation : public Node {
public:
    static constexpr float kDegreesPerFrame = 10;

    void Update() override;
};

}  // namespace Tavorin::Entities
