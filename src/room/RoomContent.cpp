#include "src/room/RoomContent.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/input/TouchComponents.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "src/lab/AnimalPictures.h"
#include "src/lab/FormulaData.h"
#include "src/lab/LevelManager.h"
#include "src/room/Animal.h"

namespace Tavorin::Entities {

using Engine::Color;
using Engine::GameObject;
using Engine::Scene;
using Engine::Vector3;

namespace {

constexpr Color kShadow = Color::Hex(0x00000030, true);
constexpr float kIdleBob = 0.06f;
constexpr float kIdleSeconds = 2.2f;

Node* Accessory(Scene& scene, const std::string& name, GameObject* body, const char* sprite, float size,
                Vector3 position) {
    GameObject* object = scene.CreateObject(name, body);
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->sprite = Engine::Sprites::Get(sprite);
    renderer->SetSize({size, size});
    renderer->sortingOrder = 1;
    object->transform()->SetLocalPosition(position);
    return object->AddComponent<Node>();
}

Engine::Prefab AnimalPrefab(std::string name, const Engine::Sprite* picture) {
    return [=](Scene& scene, GameObject* parent) {
        GameObject* root = scene.CreateObject(name, parent);
        root->layer = RoomContent::kAnimalLayer;
        auto* collider = root->AddComponent<Engine::SphereCollider>();
        collider->center = {0, RoomContent::kAnimalHeight / 2, 0};
        collider->radius = RoomContent::kAnimalHeight / 2;
        root->AddComponent<Engine::SelectableByFinger>();
        root->AddComponent<Engine::ManualRotate>();

        GameObject* body = RoomContent::UprightPicture(scene, "body", root, picture, RoomContent::kAnimalHeight);
        const float h = RoomContent::kAnimalHeight;
        // The outfits are drawn over the picture: glasses and bow at the face, the crown on top.
        GameObject* outfit = body->Child(0);
        auto* animal = root->AddComponent<Animal>();
        animal->glassTransform = Accessory(scene, "glasses", outfit, "emoji:1F453", h * 0.42f, {0, h * 0.06f, 0});
        animal->bowTransform = Accessory(scene, "bow", outfit, "emoji:1F380", h * 0.3f, {h * 0.3f, -h * 0.28f, 0});
        animal->specialTransform = Accessory(scene, "special", outfit, "emoji:1F451", h * 0.42f, {0, h * 0.5f, 0});
        // Templates keep the outfits hidden until the animal's file says otherwise.
        animal->glassTransform->Deactivate();
        animal->bowTransform->Deactivate();
        animal->specialTransform->Deactivate();
        return root;
    };
}

void Register(std::vector<RoomView::AnimalTemplate>& out, const std::string& name, const Engine::Sprite* picture) {
    const std::string prefab = std::string(RoomContent::kAnimalsFolder) + name;
    if (!Engine::Prefabs::Has(prefab)) Engine::Prefabs::Register(prefab, AnimalPrefab(name, picture));
    out.push_back({name, prefab});
}

}  // namespace

GameObject* RoomContent::UprightPicture(Scene& scene, const std::string& name, GameObject* parent,
                                        const Engine::Sprite* sprite, float height) {
    GameObject* body = scene.CreateObject(name, parent);
    body->transform()->SetLocalEulerAngles({kPictureTilt, 0, 0});
    GameObject* picture = scene.CreateObject("picture", body);
    picture->transform()->SetLocalPosition({0, height / 2, 0});
    auto* renderer = picture->AddComponent<Engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->SetSize({height, height});
    auto* bob = picture->AddComponent<Engine::ClipAnimation>();
    bob->AddClip("idle", Engine::ClipShape::Float, kIdleSeconds, true, kIdleBob);
    bob->playAutomatically = true;
    return body;
}

GameObject* RoomContent::Shadow(Scene& scene, const std::string& name, GameObject* parent, float diameter) {
    GameObject* shadow = scene.CreateObject(name, parent);
    shadow->transform()->SetLocalEulerAngles({90, 0, 0});
    shadow->transform()->SetLocalPosition({0, 0.01f, 0});
    auto* disc = shadow->AddComponent<Engine::MeshRenderer>();
    disc->mesh = Engine::MeshKind::Disc;
    disc->size = {diameter, diameter * 0.8f};
    disc->material.SetColor(kShadow);
    disc->sortingOrder = -20;
    return shadow;
}

std::vector<RoomView::AnimalTemplate> RoomContent::AnimalTemplates() {
    std::vector<RoomView::AnimalTemplate> templates;
    for (const Data::FormulaData* formula : Managers::LevelManager::formulaDatas) {
        if (!formula) continue;
        Register(templates, formula->name, formula->image);
        Register(templates, formula->name + std::string(kMergedSuffix), Data::AnimalPictures::Grown(*formula));
    }
    return templates;
}

}  // namespace Tavorin::Entities
