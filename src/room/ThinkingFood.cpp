/*
 * Sets the bubble's picture and pop clip from one food choice, then turns the bubble with the main
 * camera.
 */
#include "src/room/ThinkingFood.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Tavorin {

void ThinkingFood::Init(FoodType foodType) {
    // Any value other than Meet gets the plant picture and clip.
    const bool meat = foodType == FoodType::Meet;
    if (Engine::GameObject* food = gameObject()->Find("cloud/food"))
        if (auto* renderer = food->GetComponent<Engine::SpriteRenderer>())
            renderer->sprite = Engine::Sprites::Get(meat ? "emoji:1F969" : "emoji:1F96C");
    if (auto* clip = GetComponent<Engine::ClipAnimation>()) clip->Play(meat ? kMeatClip : kPlantClip);
}

void ThinkingFood::LateUpdate() {
    // Copying the camera's angles keeps the bubble parallel to the screen, wherever on it the
    // animal stands.
    if (const Engine::Camera* camera = Engine::Camera::main())
        transform()->SetEulerAngles(camera->transform()->eulerAngles());
}

}  // namespace Tavorin
