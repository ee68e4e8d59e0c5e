#pragma once
// The thought bubble over a hungry animal, showing the food it wants; it keeps facing the camera.
#include "src/core/Node.h"
#include "src/room/FoodTypes.h"

namespace Tavorin {

class ThinkingFood : public Node {
public:
    // Clip names of the bubble's pop, one per food.
    static constexpr const char* kMeatClip = "thit";
    static constexpr const char* kPlantClip = "rau";

    void Init(FoodType foodType);

    void LateUpdate() override;
};

}  // namespace Tavorin
