/*
 * Runs one animal's hunger: SetHungry puts up a thought bubble, and Feed takes it down, plays the
 * effect for a right or wrong food and tells the caller which it was. Either food ends the hunger.
 * Each animal registers with FoodExpand, which also supplies the prefabs and the delayed calls
 * that destroy bubbles and effects.
 */
#include "src/room/AnimalFood.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "src/room/Animal.h"
#include "src/room/FoodExpand.h"
#include "src/room/ThinkingFood.h"

namespace Tavorin {

namespace {
// Shrinks `object` after `delay` and destroys it: the destruction is promised by the feed panel's
// clock, so a shrink cut short by hiding the animal still ends with the object gone.
void ShrinkAndDestroy(Engine::GameObject* object, float delay, float shrink, Engine::Ease ease) {
    auto* node = object->GetComponent<Node>();
    if (!node) node = object->AddComponent<Node>();
    node->Sequence({node->Delay(delay), node->Scale(shrink, 0).SetEase(ease)});
    // Due when the shrink ends: after 0.5 s for a bubble, after 1.333 + 0.25 = 1.583 s for the
    // right food's effect. The Ref gives null if the object is already gone by then.
    FoodExpand::Later(delay + shrink, [target = Engine::Ref<Engine::GameObject>(object)] {
        if (Engine::GameObject* o = target.Get()) o->scene()->Destroy(o);
    });
}
}  // namespace

void AnimalFood::Start() {
    if (!animal) animal = GetComponent<Entities::Animal>();
    FoodExpand::Add(this);
    registered_ = true;
}

void AnimalFood::OnDestroy() {
    if (registered_) FoodExpand::Remove(this);
}

Engine::GameObject* AnimalFood::Anchor() const {
    if (animal && animal->specialTransform) return animal->specialTransform->gameObject();
    return gameObject();
}

void AnimalFood::SetHungry() {
    if (isHungry) return;
    const std::string& prefab = FoodExpand::instance ? FoodExpand::instance->thinkingFood : std::string();
    Engine::GameObject* anchor = Anchor();
    // With a special outfit the bubble becomes its sibling, not its child, so hiding the outfit
    // does not hide the bubble. Without one it is a child of the animal, 1.9 above its origin.
    Engine::GameObject* bubble =
        prefab.empty() ? nullptr : scene()->Instantiate(prefab, anchor == gameObject() ? gameObject() : anchor->parent());
    if (bubble) {
        bubble->transform()->SetLocalPosition(anchor == gameObject() ? Vector3{0, 1.9f, 0} : Vector3{});
        if (auto* thinking = bubble->GetComponent<ThinkingFood>()) {
            thinking->Init(foodType);
            temp = thinking;
        }
    }
    isHungry = true;
}

void AnimalFood::HideHungry() {
    // Only the bubble is hidden; isHungry stays set, so the animal can still be shown hungry
    // again.
    if (ThinkingFood* bubble = temp.Get()) bubble->Deactivate();
}

void AnimalFood::ShowHungry() {
    if (ThinkingFood* bubble = temp.Get()) bubble->Activate();
}

bool AnimalFood::Feed(FoodType type) {
    // Called while isHungry is still set: if this reaches SetHungry on the same animal, that
    // returns at once instead of adding a second bubble.
    FoodExpand::ForceSetRandomHungry();
    isHungry = false;
    if (ThinkingFood* bubble = temp.Get()) {
        ShrinkAndDestroy(bubble->gameObject(), 0, kBubbleShrink, Engine::Ease::InBack);
        // Lets go of the shrinking bubble, so HideHungry and ShowHungry no longer reach it.
        temp = nullptr;
    }
    const bool right = type == foodType;
    const std::string& vfx =
        FoodExpand::instance ? (right ? FoodExpand::instance->feedVfx : FoodExpand::instance->hateVfx) : std::string();
    if (!vfx.empty())
        if (Engine::GameObject* effect = scene()->Instantiate(vfx, gameObject())) {
            effect->transform()->SetPosition(Anchor()->transform()->position() + Vector3{0, 1, 0});
            // The camera's angles are copied once, so the effect faces the view as it was at
            // feeding time.
            if (const Engine::Camera* camera = Engine::Camera::main())
                effect->transform()->SetEulerAngles(camera->transform()->eulerAngles());
            ShrinkAndDestroy(effect, right ? kRightEffectSeconds : kWrongEffectSeconds, kEffectShrink,
                             Engine::Ease::Linear);
        }
    return right;
}

}  // namespace Tavorin
