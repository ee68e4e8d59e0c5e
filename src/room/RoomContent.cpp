/*
 * Builds the garden's animals, drops, thinking bubble and feeding effects in code and registers
 * them as prefabs under fixed names. RegisterFeeding covers the drops, bubble and effects, while
 * AnimalTemplates turns the loaded formulas into animal prefabs and returns the list that names
 * them. A prefab here is a function run later with a scene and a parent, so the factories capture
 * their settings by value. Prefab names already taken are skipped, which lets both entry points be
 * called again. The formulas have to be loaded before AnimalTemplates runs, as it reads them
 * straight from LevelManager.
 */
#include "src/room/RoomContent.h"

#include <cmath>

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/input/TouchComponents.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "src/core/Palette.h"
#include "src/lab/AnimalPictures.h"
#include "src/lab/FormulaData.h"
#include "src/lab/LevelManager.h"
#include "src/room/Animal.h"
#include "src/room/AnimalFood.h"
#include "src/room/CoinDrop.h"
#include "src/room/DragonAnimEvents.h"
#include "src/room/ThinkingFood.h"
#include "engine/physics/Rigidbody.h"

namespace Tavorin::Entities {

using Engine::Color;
using Engine::GameObject;
using Engine::Scene;
using Engine::Vector3;

namespace {

constexpr float kIdleBob = 0.06f;
constexpr float kIdleSeconds = 2.2f;

// Makes a square picture under the given object and returns a Node for it, which is what Animal
// holds and what AnimalPrefab deactivates.
Node* Accessory(Scene& scene, const std::string& name, GameObject* body, const char* sprite, float size,
                Vector3 position) {
    GameObject* object = scene.CreateObject(name, body);
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->sprite = Engine::Sprites::Get(sprite);
    renderer->SetSize({size, size});
    object->transform()->SetLocalPosition(position);
    return object->AddComponent<Node>();
}

// Animals that want meat; every other species wants plants.
bool EatsMeat(Data::AnimalType type) {
    using T = Data::AnimalType;
    for (T meat : {T::Dog, T::Cat, T::Seal, T::Bear, T::Fox, T::Crocodile, T::Dragon, T::Dinosaur})
        if (type == meat) return true;
    return false;
}

// The dragon's breath: it lifts its head and breathes fire for a moment every few seconds.
constexpr const char* kDragonSkeleton = "animal.dragon";
constexpr const char* kBreathClip = "breath";

void RegisterDragonSkeleton() {
    Engine::SkeletonClip breath{kBreathClip, 5.0f, [](Engine::SkeletonPose& pose, float t) {
                                    // The lift is half a sine wave: 0 at t = 0.45, 1 at 0.65 and 0
                                    // again at 0.85. The body turns by up to -6 degrees and
                                    // returns without a jump.
                                    const float lift = (t > 0.45f && t < 0.85f) ? std::sin((t - 0.45f) / 0.4f * 3.14159f) : 0;
                                    // The name has to match the object AnimalPrefab creates
                                    // through UprightPicture, which is also called body.
                                    pose.Rotate("body", {0, 0, -6 * lift});
                                }};
    // The times 0.55 and 0.8 lie inside the 0.45 to 0.85 lift, so the fire starts after the head
    // begins to rise and stops before it is back down.
    breath.events = {{0.55f, DragonAnimEvents::kFireStart}, {0.8f, DragonAnimEvents::kFireStop}};
    Engine::SkeletonData::Register(kDragonSkeleton, {breath});
}

void AddFire(Scene& scene, GameObject* root) {
    GameObject* mouth = scene.CreateObject("fire", root);
    // The baby dragon's picture faces left: the fire leaves its mouth that way.
    mouth->transform()->SetLocalPosition({-RoomContent::kAnimalHeight * 0.42f, RoomContent::kAnimalHeight * 0.45f, -0.1f});
    auto* fire = mouth->AddComponent<Engine::ParticleSystem>();
    // No burst: the flame is a steady stream while it is on.
    fire->burstCount = 0;
    fire->emissionRate = 30;
    fire->loop = true;
    fire->lifetime = 0.6f;
    fire->startSpeed = {0.8f, 1.4f};
    fire->startSize = 0.22f;
    fire->direction = {-1, 0.3f};
    fire->spreadAngle = 35;
    fire->startColor = Palette::kFire;
    // Sits on the same object as the skeletal animation and holds the particle system, linking the
    // breath clip's events to the fire.
    auto* events = root->AddComponent<DragonAnimEvents>();
    events->fire = fire;
    auto* animation = root->AddComponent<Engine::SkeletalAnimation>();
    // The data is looked up by name, so RegisterDragonSkeleton has to run before a dragon is
    // built; AnimalTemplates calls it first.
    animation->SetSkeletonData(kDragonSkeleton);
    animation->SetAnimation(0, kBreathClip, true);
}

// The returned function copies the name and settings but just the pointer to the picture, so the
// sprite has to live as long as the prefab is in use.
Engine::Prefab AnimalPrefab(std::string name, const Engine::Sprite* picture, FoodType food, bool breathesFire) {
    return [=](Scene& scene, GameObject* parent) {
        GameObject* root = scene.CreateObject(name, parent);
        root->layer = RoomContent::kAnimalLayer;
        auto* collider = root->AddComponent<Engine::SphereCollider>();
        // From the feet (where a drop aims) to the top of the head.
        collider->center = {0, RoomContent::kAnimalHeight * 0.42f, 0};
        // With the center at 0.42 of the height and a radius of 0.55, the sphere reaches from 0.13
        // below the root to 0.97 of the height.
        collider->radius = RoomContent::kAnimalHeight * 0.55f;
        root->AddComponent<Engine::SelectableByFinger>();
        root->AddComponent<Engine::ManualRotate>();

        GameObject* body = RoomContent::UprightPicture(scene, "body", root, picture, RoomContent::kAnimalHeight);
        const float h = RoomContent::kAnimalHeight;
        // The outfits are drawn over the picture: glasses and bow at the face, the crown on top.
        GameObject* outfit = body->Child(0);
        // Child 0 of body is the picture object, so the accessories under it follow its tilt and
        // idle bob. Their offsets count from the middle of the picture, which is why the head sits
        // at half the height.
        auto* animal = root->AddComponent<Animal>();
        animal->glassTransform = Accessory(scene, "glasses", outfit, "emoji:1F453", h * 0.42f, {0, h * 0.06f, -0.02f});
        animal->bowTransform = Accessory(scene, "bow", outfit, "emoji:1F380", h * 0.3f, {h * 0.3f, -h * 0.28f, -0.02f});
        // The crown sits on the head, where the hunger bubble and the feed effects appear too.
        GameObject* head = scene.CreateObject("head", outfit);
        head->transform()->SetLocalPosition({0, h * 0.5f, -0.02f});
        animal->specialTransform = Accessory(scene, "special", head, "emoji:1F451", h * 0.42f, {});
        // Put on the root beside Animal and pointed at it; the food type was settled when the
        // prefab was made.
        auto* feeding = root->AddComponent<AnimalFood>();
        feeding->foodType = food;
        feeding->animal = animal;
        // Templates keep the outfits hidden until the animal's file says otherwise.
        animal->glassTransform->Deactivate();
        animal->bowTransform->Deactivate();
        animal->specialTransform->Deactivate();
        if (breathesFire) AddFire(scene, root);
        return root;
    };
}

// The template is added to the list even when its prefab already exists, so a repeated call still
// returns the full list. If two formulas share a name, the first one's picture stays registered.
void Register(std::vector<RoomView::AnimalTemplate>& out, const std::string& name, const Engine::Sprite* picture,
              FoodType food, bool breathesFire) {
    const std::string prefab = std::string(RoomContent::kAnimalsFolder) + name;
    if (!Engine::Prefabs::Has(prefab))
        Engine::Prefabs::Register(prefab, AnimalPrefab(name, picture, food, breathesFire));
    out.push_back({name, prefab});
}

}  // namespace

GameObject* RoomContent::UprightPicture(Scene& scene, const std::string& name, GameObject* parent,
                                        const Engine::Sprite* sprite, float height) {
    GameObject* body = scene.CreateObject(name, parent);
    // The tilt is on the outer object and the half-height offset on the inner one, so the picture
    // leans about its bottom edge and the origin of body stays at the feet.
    body->transform()->SetLocalEulerAngles({kPictureTilt, 0, 0});
    GameObject* picture = scene.CreateObject("picture", body);
    picture->transform()->SetLocalPosition({0, height / 2, 0});
    auto* renderer = picture->AddComponent<Engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->SetSize({height, height});
    // The bob moves the inner picture, leaving the tilt and the standing point of body untouched.
    auto* bob = picture->AddComponent<Engine::ClipAnimation>();
    bob->AddClip("idle", Engine::ClipShape::Float, kIdleSeconds, true, kIdleBob);
    bob->playAutomatically = true;
    return body;
}

GameObject* RoomContent::Shadow(Scene& scene, const std::string& name, GameObject* parent, float diameter) {
    GameObject* shadow = scene.CreateObject(name, parent);
    // Turned to lie flat. The lift of 0.01 keeps the disc from sharing a plane with ground at
    // height 0, where the two would flicker.
    shadow->transform()->SetLocalEulerAngles({90, 0, 0});
    shadow->transform()->SetLocalPosition({0, 0.01f, 0});
    auto* disc = shadow->AddComponent<Engine::MeshRenderer>();
    disc->mesh = Engine::MeshKind::Disc;
    // Slightly flattened: a diameter of 1 gives a disc of 1 by 0.8.
    disc->size = {diameter, diameter * 0.8f};
    disc->material.SetColor(Palette::kShadow);
    disc->sortingOrder = -20;
    return shadow;
}

namespace {
// A picture facing the camera, `size` units wide, as the root of a small template.
GameObject* Facing(Scene& scene, const std::string& name, GameObject* parent, const char* sprite, float size) {
    GameObject* root = scene.CreateObject(name, parent);
    auto* renderer = root->AddComponent<Engine::SpriteRenderer>();
    renderer->sprite = Engine::Sprites::Get(sprite);
    renderer->SetSize({size, size});
    return root;
}

// Coins and energy share this builder and differ in name, sprite and the isEnergy flag.
Engine::Prefab DropPrefab(std::string name, const char* sprite, bool energy) {
    return [=](Scene& scene, GameObject* parent) {
        GameObject* root = Facing(scene, name, parent, sprite, 0.6f);
        root->transform()->SetLocalEulerAngles({RoomContent::kPictureTilt, 0, 0});
        // The picture is 0.6 wide, so a radius of 0.4 reaches 0.1 past its sides and makes a small
        // drop easier to hit.
        root->AddComponent<Engine::SphereCollider>()->radius = 0.4f;
        auto* body = root->AddComponent<Engine::Rigidbody>();
        // Half the picture's size, so a drop rests on its lower edge instead of sinking in to its
        // middle.
        body->groundHeight = 0.3f;
        auto* drop = root->AddComponent<CoinDrop>();
        drop->isEnergy = energy;
        drop->rb = body;
        // Slow away from the ground, fast into the counter.
        drop->curve.keys = {{0, 0}, {0.5f, 0.3f}, {1, 1}};
        return root;
    };
}

GameObject* BuildBubble(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateObject(std::string(RoomContent::kBubble), parent);
    // The food picture hangs under the cloud and its offset counts from there, so moving the cloud
    // carries the food along.
    GameObject* cloud = Facing(scene, "cloud", root, "emoji:1F4AD", 1.3f);
    cloud->transform()->SetLocalPosition({0.6f, 0.55f, 0});
    GameObject* food = Facing(scene, "food", cloud, "emoji:1F969", 0.6f);
    food->transform()->SetLocalPosition({0.05f, 0.08f, -0.02f});
    auto* clip = root->AddComponent<Engine::ClipAnimation>();
    // The clips are registered under the names ThinkingFood defines, so a renamed constant stays
    // in step on both sides.
    clip->AddClip(ThinkingFood::kMeatClip, Engine::ClipShape::Pop, 0.5f, false, 0.2f);
    clip->AddClip(ThinkingFood::kPlantClip, Engine::ClipShape::Pop, 0.5f, false, 0.2f);
    root->AddComponent<ThinkingFood>();
    return root;
}

Engine::Prefab EffectPrefab(std::string name, const char* sprite) {
    return [=](Scene& scene, GameObject* parent) {
        GameObject* root = Facing(scene, name, parent, sprite, 0.8f);
        auto* pop = root->AddComponent<Engine::ClipAnimation>();
        pop->AddClip("pop", Engine::ClipShape::Pop, 0.4f, false, 0.25f);
        // The pop starts by itself and does not loop. Nothing here removes the effect afterwards,
        // so that is left to whoever creates it.
        pop->playAutomatically = true;
        return root;
    };
}

void RegisterOnce(std::string_view name, Engine::Prefab prefab) {
    // The first registration under a name stays; a later prefab with the same name is dropped.
    if (!Engine::Prefabs::Has(std::string(name))) Engine::Prefabs::Register(std::string(name), std::move(prefab));
}
}  // namespace

void RoomContent::RegisterFeeding() {
    RegisterOnce(kCoinDrop, DropPrefab(std::string(kCoinDrop), "emoji:1FA99", false));
    RegisterOnce(kEnergyDrop, DropPrefab(std::string(kEnergyDrop), "emoji:26A1", true));
    // BuildBubble has no settings to capture, so it is passed as the prefab itself, while the
    // others come from factories.
    RegisterOnce(kBubble, BuildBubble);
    RegisterOnce(kFeedVfx, EffectPrefab(std::string(kFeedVfx), "emoji:1F60B"));
    RegisterOnce(kHateVfx, EffectPrefab(std::string(kHateVfx), "emoji:1F616"));
}

std::vector<RoomView::AnimalTemplate> RoomContent::AnimalTemplates() {
    std::vector<RoomView::AnimalTemplate> templates;
    // Runs before the loop because dragon prefabs refer to this skeleton by name.
    RegisterDragonSkeleton();
    for (const Data::FormulaData* formula : Managers::LevelManager::formulaDatas) {
        if (!formula) continue;
        const FoodType food = EatsMeat(formula->animalType) ? FoodType::Meet : FoodType::Plants;
        const bool dragon = formula->animalType == Data::AnimalType::Dragon;
        Register(templates, formula->name, formula->image, food, dragon);
        // Each formula gives two entries, the plain animal and then the merged one, so 10 formulas
        // give 20 templates. Both share the food and the fire; the name suffix and the grown
        // picture set them apart.
        Register(templates, formula->name + std::string(kMergedSuffix), Data::AnimalPictures::Grown(*formula), food,
                 dragon);
    }
    return templates;
}

}  // namespace Tavorin::Entities
