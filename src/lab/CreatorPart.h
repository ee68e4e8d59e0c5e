#pragma once
// The laboratory's group of the main bottle and the four trait bottles; activating it starts a
// visit afresh: an empty main bottle and every bottle free to pour.
#include <vector>

#include "src/core/Node.h"

namespace Tavorin::Entities {

class Bottle;
class MainBottle;

class CreatorPart : public Entity {
public:
    // Set with the scene.
    MainBottle* mainBottle = nullptr;
    std::vector<Bottle*> bottles;

    void Activate() override;
};

}  // namespace Tavorin::Entities
