#include "src/lab/LabContent.h"

#include <array>
#include <cmath>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "src/core/Palette.h"
#include "src/lab/AnimalPictures.h"
#include "src/lab/FormulaData.h"
#include "src/lab/LevelData.h"
#include "src/lab/LevelManager.h"
#include "src/lab/MergeNode.h"

namespace Tavorin::Data {

using Engine::Color;
using Engine::GameObject;
using Engine::Scene;
using Engine::Vector2;

namespace {

struct Stage {
    std::string_view prefab;
    std::string_view sprite;
    float size;
};

// The early stages in growing order; each stage is a sixth larger than the one before, so that
// they read apart at a glance (the smallest about 90 pixels wide at 750 x 1334, where a stage unit is 82 pixels).
constexpr std::array<Stage, 6> kStages{{
    {"stage:bubble", "emoji:1FAE7", 0.55f},
    {"stage:microbe", "emoji:1F9A0", 0.63f},
    {"stage:petri", "emoji:1F9EB", 0.72f},
    {"stage:dna", "emoji:1F9EC", 0.81f},
    {"stage:egg", "emoji:1F95A", 0.90f},
    {"stage:hatching", "emoji:1F423", 1.00f},
}};
// The baby face, the last stage of every tree.
constexpr float kFaceSize = 1.12f;

// How far above its root a growth animation draws its animal.
constexpr float kGrowthLift = 2.1f;

// Seconds of the growth clip, the first clip of a growth animation.
constexpr float kGrowthLength = 1.6f;

void RegisterOnce(const std::string& name, Engine::Prefab prefab) {
    if (!Engine::Prefabs::Has(name)) Engine::Prefabs::Register(name, std::move(prefab));
}

std::string NameOf(const Engine::Sprite* sprite) {
    return sprite ? sprite->name : std::string();
}

// A world object showing a picture `diameter` units wide.
GameObject* WorldPicture(Scene& scene, const std::string& name, GameObject* parent, const std::string& sprite,
                         float diameter, int sortingOrder) {
    GameObject* object = scene.CreateObject(name, parent);
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    if (!sprite.empty()) renderer->sprite = Engine::Sprites::Get(sprite);
    renderer->SetSize({diameter, diameter});
    renderer->sortingOrder = sortingOrder;
    return object;
}

// An interface object showing a picture in a square of `side`.
GameObject* UiPicture(Scene& scene, const std::string& name, GameObject* parent, const std::string& sprite,
                      float side) {
    GameObject* object = scene.CreateUIObject(name, parent);
    object->rectTransform()->SetSize({side, side});
    auto* image = object->AddComponent<Engine::Image>();
    if (!sprite.empty()) image->sprite = Engine::Sprites::Get(sprite);
    image->preserveAspect = true;
    image->raycastTarget = false;
    return object;
}

Engine::Prefab StagePrefab(std::string prefab, std::string sprite, float size) {
    return [=](Scene& scene, GameObject* parent) {
        GameObject* root = WorldPicture(scene, prefab, parent, sprite, 2 * size, 5);
        root->AddComponent<Entities::MergeNode>()->size = size;
        return root;
    };
}

// The animal growing out of a glow: the clip scales it from nothing with a small overshoot.
// The extension's variant adds a ring of sparkles turning around it.
Engine::Prefab GrowthPrefab(std::string name, std::string picture, bool sparkles) {
    return [=](Scene& scene, GameObject* parent) {
        GameObject* root = scene.CreateObject(name, parent);
        // The picture stands above the root, so that on the completion screen it fills the space
        // between the name and the reward card.
        GameObject* bg = scene.CreateObject("bg", root);
        bg->transform()->SetLocalPosition({0, kGrowthLift, 0});
        auto* glow = bg->AddComponent<Engine::SpriteRenderer>();
        glow->sprite = LabContent::Glow();
        glow->color = Palette::kWarmGlow.WithAlpha(0.85f);
        glow->SetSize({2, 2});
        glow->sortingOrder = 1;
        if (sparkles) {
            GameObject* ring = scene.CreateObject("sparkles", root);
            ring->transform()->SetLocalPosition({0, kGrowthLift, 0});
            for (int i = 0; i < 6; ++i) {
                const float angle = i * 60 * Engine::kDeg2Rad;
                GameObject* sparkle = WorldPicture(scene, "sparkle", ring, "emoji:2728", 0.5f, 3);
                sparkle->transform()->SetLocalPosition({1.7f * std::cos(angle), 1.7f * std::sin(angle), 0});
            }
            auto* spin = ring->AddComponent<Engine::ClipAnimation>();
            spin->AddClip("spin", Engine::ClipShape::Spin, 8, true, 1);
            spin->playAutomatically = true;
        }
        WorldPicture(scene, "7", root, picture, 3.2f, 4)->transform()->SetLocalPosition({0, kGrowthLift, 0});
        auto* clip = root->AddComponent<Engine::ClipAnimation>();
        clip->AddClip("growth", Engine::ClipShape::Pop, kGrowthLength);
        clip->playAutomatically = true;
        return root;
    };
}

// An interface picture that bobs gently; `unit` is the size of one canvas unit in its own space
// (the unlock popup draws previews at 1/100 scale and scales them up).
Engine::Prefab FloatingPicture(std::string name, std::string picture, float side, float unit) {
    return [=](Scene& scene, GameObject* parent) {
        GameObject* root = scene.CreateUIObject(name, parent);
        root->rectTransform()->SetSize({side * unit, side * unit});
        GameObject* image = UiPicture(scene, "picture", root, picture, side * unit);
        auto* bob = image->AddComponent<Engine::ClipAnimation>();
        bob->AddClip("idle", Engine::ClipShape::Float, 2.4f, true, 12 * unit);
        bob->playAutomatically = true;
        return root;
    };
}

// The fresh cell in the main bottle: a green cell in a soft glow, breathing slowly.
GameObject* BuildLabCell(Scene& scene, GameObject* parent) {
    GameObject* root = scene.CreateUIObject(std::string(LabContent::kCellModel), parent);
    root->rectTransform()->SetSize({200, 200});
    GameObject* glow = scene.CreateUIObject("glow", root);
    glow->rectTransform()->SetSize({240, 240});
    auto* glowImage = glow->AddComponent<Engine::Image>();
    glowImage->sprite = LabContent::Glow();
    glowImage->color = Palette::kCellGlow.WithAlpha(0.9f);
    glowImage->raycastTarget = false;
    GameObject* cell = UiPicture(scene, "cell", root, "emoji:1F9A0", 150);
    auto* breathe = cell->AddComponent<Engine::ClipAnimation>();
    breathe->AddClip("breathe", Engine::ClipShape::Pulse, 1.6f, true, 0.06f);
    breathe->playAutomatically = true;
    return root;
}

}  // namespace

const Engine::Sprite* LabContent::Glow() {
    static const std::string kName = "lab-glow";
    constexpr int kSide = 96;
    return Engine::Sprites::Generate(kName, kSide, kSide, [](int x, int y) {
        const float d = Vector2{x + 0.5f - kSide / 2.0f, y + 0.5f - kSide / 2.0f}.Length() / (kSide / 2.0f);
        const float t = std::max(0.0f, 1 - d);
        return Color(1, 1, 1, t * t);
    });
}

void LabContent::Register() {
    for (const Stage& stage : kStages)
        RegisterOnce(std::string(stage.prefab),
                     StagePrefab(std::string(stage.prefab), std::string(stage.sprite), stage.size));
    RegisterOnce(std::string(kCellModel), BuildLabCell);
    AnimalPictures::Silhouette(std::string(Managers::LevelManager::kLockAnimalSprite),
                               std::string(kLockPicture));
}

void LabContent::RegisterAnimal(const FormulaData& formula, const LevelData* level) {
    const std::string picture = NameOf(formula.image);
    const std::string grown = NameOf(AnimalPictures::Grown(formula));
    RegisterOnce("face:" + formula.name, StagePrefab("face:" + formula.name, picture, kFaceSize));
    RegisterOnce(formula.preview, FloatingPicture(formula.preview, picture, 360, 0.01f));
    RegisterOnce(formula.animation, FloatingPicture(formula.animation, picture, 320, 1));
    RegisterOnce(formula.mergedAnimation, FloatingPicture(formula.mergedAnimation, grown, 320, 1));
    if (!level) return;
    RegisterOnce(level->animGrowth, GrowthPrefab(level->animGrowth, picture, false));
    RegisterOnce(level->animGrowthNew, GrowthPrefab(level->animGrowthNew, picture, true));
}

}  // namespace Tavorin::Data
