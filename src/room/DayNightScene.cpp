/*
 * Builds the parts of the garden that change with the time of day: the Environment object, a
 * directional light, the lamps and the fireflies. BuildDayNight is the way in; it creates the
 * objects, attaches the components that react to a switch and gives them their day and night
 * values, and leaves the reacting to them. Lamps and fireflies hang under the garden, while the
 * environment and the light are created without a parent. One generated glow sprite serves both
 * the halo and the ground pool of each lamp.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "src/core/Palette.h"
#include "src/room/Environment.h"
#include "src/room/LightConfig.h"
#include "src/room/LightVfxConfig.h"
#include "src/room/ObjectConfig.h"
#include "src/room/RoomContent.h"
#include "src/room/RoomSceneParts.h"
#include "src/room/VfxConfig.h"

namespace Tavorin {

using Engine::Color;
using Engine::GameObject;
using Engine::Scene;
using Engine::Vector3;
using Entities::RoomContent;

namespace {

constexpr float kTransitionSeconds = 1.2f;

// `x` and `z` place the lamp's foot on the ground (y is 0) relative to the lamps' parent; `post`
// is the height of its post.
struct Lamp {
    const char* sprite;
    float x, z, post;
};

// Off the animals' places: at the back gate, at the crossing of the paths and at the ends of the
// path across.
constexpr Lamp kLamps[] = {
    {"emoji:1F3EE", -0.62f, 7.75f, 0.8f},  {"emoji:1F3EE", 0.62f, 7.75f, 0.8f},
    {"emoji:1F56F-FE0F", -0.42f, 3.65f, 0.55f}, {"emoji:1F56F-FE0F", 0.42f, 3.65f, 0.55f},
    {"emoji:1FA94", -2.9f, 3.65f, 0.45f},  {"emoji:1FA94", 2.9f, 3.65f, 0.45f},
};
constexpr float kLampSize = 0.4f;

// Where the fireflies drift: over each part of the garden.
constexpr Vector3 kFireflies[] = {{-2, 0.7f, 1.9f}, {2, 0.7f, 1.9f}, {-2, 0.7f, 5.5f}, {2, 0.7f, 5.5f}};

// Full at the centre, fading to nothing at the edge.
const Engine::Sprite* SoftGlow() {
    constexpr int kSize = 64;
    return Engine::Sprites::Generate("soft-glow", kSize, kSize, [](int x, int y) {
        // Takes pixel centres to the range -1 to 1: x = 0 gives -0.984 and x = 63 gives 0.984, so
        // the glow is symmetrical.
        const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
        // Corners lie further than 1 from the centre and would go negative without the clamp.
        // Squaring the result softens the edge: halfway out the alpha is 0.5 * 0.5 = 0.25.
        const float falloff = std::max(0.0f, 1 - std::sqrt(dx * dx + dy * dy));
        return Color::white().WithAlpha(falloff * falloff);
    });
}

// Adds a square picture of side `size` at `at`, which is local to `parent`. With `lit` false it
// keeps its own colours whatever the scene's light does.
GameObject* Picture(Scene& scene, const std::string& name, GameObject* parent, const Engine::Sprite* sprite,
                    float size, Vector3 at, bool lit) {
    GameObject* object = scene.CreateObject(name, parent);
    object->transform()->SetLocalPosition(at);
    auto* renderer = object->AddComponent<Engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->SetSize({size, size});
    renderer->lit = lit;
    return object;
}

// A lamp on its post. By day its picture stands in the light like everything else; at night the
// glow fades in over the switch, then the lamp is lit (drawn in its own colours) over a pool of
// warm light on the ground.
void BuildLamp(Scene& scene, GameObject* parent, const std::string& name, const Lamp& lamp,
               const Engine::Sprite* softGlow) {
    GameObject* root = scene.CreateObject(name, parent);
    root->transform()->SetLocalPosition({lamp.x, 0, lamp.z});
    RoomContent::Shadow(scene, "shadow", root, 0.5f);
    GameObject* body = scene.CreateObject("body", root);
    // The post, both pictures and the glow hang under this tilted node and lean together; the
    // shadow and the pool stay on the root, level with the ground.
    body->transform()->SetLocalEulerAngles({RoomContent::kPictureTilt, 0, 0});
    GameObject* post = scene.CreateObject("post", body);
    // Raised by half its height so that its foot is on the ground. The small z offset keeps it out
    // of the plane of the lamp's picture.
    post->transform()->SetLocalPosition({0, lamp.post / 2, 0.01f});
    auto* mesh = post->AddComponent<Engine::MeshRenderer>();
    mesh->mesh = Engine::MeshKind::RoundedBox;
    mesh->size = {0.08f, lamp.post};
    mesh->cornerRadius = 0.04f;
    mesh->material.SetColor(Palette::kLampPost);

    // The picture's centre is 0.16 above the post, less than half its side (0.2), so the two
    // overlap by 0.04 and no gap shows.
    const Vector3 top{0, lamp.post + kLampSize * 0.4f, 0};
    const Engine::Sprite* picture = Engine::Sprites::Get(lamp.sprite);
    // Both copies share the same sprite, size and place and differ only in `lit`, so swapping them
    // changes the lighting without moving the lamp.
    GameObject* day = Picture(scene, "lamp.day", body, picture, kLampSize, top, true);
    GameObject* night = Picture(scene, "lamp.night", body, picture, kLampSize, top, false);
    GameObject* pool = Picture(scene, "pool", root, softGlow, 1.4f, {0, 0.015f, 0}, false);
    // Laid flat and narrowed in depth, the pool covers 1.4 by 1.05; its height of 0.015 keeps it
    // from sharing a plane with the ground.
    pool->transform()->SetLocalEulerAngles({90, 0, 0});
    pool->transform()->SetLocalScale({1, 0.75f, 1});
    auto* poolView = pool->GetComponent<Engine::SpriteRenderer>();
    poolView->color = Palette::kLampPool;
    poolView->sortingOrder = -19;

    GameObject* glow = Picture(scene, "glow", body, softGlow, 1.5f, top + Vector3{0, 0, 0.05f}, false);
    auto* glowView = glow->GetComponent<Engine::SpriteRenderer>();
    // Starts clear, the same as its day colour, so no halo shows before a night blend.
    glowView->color = Color::clear();
    auto* light = glow->AddComponent<LightVfxConfig>();
    light->renderer = glowView;
    light->day = Color::clear();
    light->night = Palette::kLampGlow;

    auto* swap = root->AddComponent<ObjectConfig>();
    swap->dayObj = {day};
    swap->nightObj = {night, pool};
    // Built in its day state: the night copy and the pool stay hidden until the swap component
    // turns them on.
    night->SetActive(false);
    pool->SetActive(false);
}

void BuildFireflies(Scene& scene, GameObject* garden) {
    GameObject* root = scene.CreateObject("fireflies", garden);
    auto* config = root->AddComponent<VfxConfig>();
    int i = 0;
    for (const Vector3& at : kFireflies) {
        GameObject* object = scene.CreateObject("fireflies." + std::to_string(i++), root);
        object->transform()->SetLocalPosition(at);
        object->transform()->SetLocalEulerAngles({RoomContent::kPictureTilt, 0, 0});
        auto* flies = object->AddComponent<Engine::ParticleSystem>();
        flies->burstCount = 0;
        // With no burst, three a second living four seconds each gives about 3 * 4 = 12 fireflies
        // at once in each of the four places.
        flies->emissionRate = 3;
        flies->loop = true;
        flies->lifetime = 4;
        flies->startSpeed = {0.05f, 0.25f};
        flies->startSize = 0.1f;
        flies->startSizeRange = {0.7f, 1.3f};
        // Centred on x = -2 or 2, a width of 3.6 reaches from 0.2 to 3.8 on either side, so left
        // and right areas don't overlap.
        flies->shapeSize = {3.6f, 2.4f};
        flies->startColor = Palette::kFirefly;
        flies->fadeIn = true;
        flies->lit = false;
        // Only the night list is filled, so the config has nothing to run by day.
        config->night.push_back(flies);
    }
}

}  // namespace

void BuildDayNight(Scene& scene, GameObject* garden) {
    GameObject* object = scene.CreateObject("environment");
    auto* environment = object->AddComponent<Environment>();
    // The environment borrows a pointer into the sky's renderer, so that renderer has to stay
    // alive as long as it is used. Without a sky or its mesh the skybox keeps its default.
    if (GameObject* sky = garden->Find("sky"))
        if (auto* mesh = sky->GetComponent<Engine::MeshRenderer>()) environment->skybox = &mesh->material;
    environment->dayColor = Palette::kGardenSky;
    environment->nightColor = Palette::kGardenSkyNight;
    environment->timeTransition = kTransitionSeconds;

    GameObject* sun = scene.CreateObject("directional.light");
    sun->AddComponent<Engine::Light>();
    auto* light = sun->AddComponent<LightConfig>();
    light->dayColor = Color::white();
    light->nightColor = Palette::kNightLight;

    GameObject* lamps = scene.CreateObject("lamps", garden);
    const Engine::Sprite* softGlow = SoftGlow();
    int i = 0;
    // The running number follows the order of kLamps, so reordering the table renames the lamp
    // objects.
    for (const Lamp& lamp : kLamps) BuildLamp(scene, lamps, "lamp." + std::to_string(i++), lamp, softGlow);
    BuildFireflies(scene, garden);
}

}  // namespace Tavorin
