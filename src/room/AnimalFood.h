#pragma once
// The feeding side of an animal: whether it is hungry, its thought bubble, and what it does with
// the food dropped on it.
#include "engine/core/Object.h"
#include "src/core/Node.h"
#include "src/room/FoodTypes.h"

namespace Tavorin::Entities {
class Animal;
}

namespace Tavorin {

class ThinkingFood;

class AnimalFood : public Node {
public:
    static constexpr float kBubbleShrink = 0.5f;
    static constexpr float kRightEffectSeconds = 1.333f;
    static constexpr float kWrongEffectSeconds = 1.5f;
    static constexpr float kEffectShrink = 0.25f;

    // Set with the template.
    FoodType foodType = FoodType::Meet;
    Entities::Animal* animal = nullptr;
    bool isHungry = false;
    Engine::Ref<ThinkingFood> temp;

    // True for the food this animal wants.
    bool Feed(FoodType type);
    void SetHungry();
    void HideHungry();
    void ShowHungry();

    void Start() override;
    void OnDestroy() override;

private:
    // The bubble and the effects sit over the special outfit, or over the animal without one.
    Engine::GameObject* Anchor() const;
    bool registered_ = false;
};

}  // namespace Tavorin
