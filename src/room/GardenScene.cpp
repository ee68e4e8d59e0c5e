/*
 * Builds the garden and equips its camera in code. BuildGarden creates one root with a RoomView
 * and fills it in turn with ground, animal areas and decor, then the parent for animals and the
 * stars; the view's pointers and lists are how later code reaches these parts. Flat shapes are
 * layered by sorting order, from the sky at -40 up to the area markers at -19. BuildMainCamera is
 * separate and adds its components to an object it is given.
 */
#include <string>

#include "engine/core/Scene.h"
#include "engine/input/TouchComponents.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "src/core/Palette.h"
#include "src/merge/MergeScreen.h"
#include "src/room/AnimalArea.h"
#include "src/room/DecorContent.h"
#include "src/room/DecorItem.h"
#include "src/room/GroundConfig.h"
#include "src/room/MainCamera.h"
#include "src/room/RoomContent.h"
#include "src/room/RoomSceneParts.h"
#include "src/room/RoomView.h"

namespace Tavorin {

using Engine::Color;
using Engine::GameObject;
using Engine::Scene;
using Engine::Vector2;
using Engine::Vector3;
using Entities::AnimalArea;
using Entities::RoomContent;
using Room = AnimalArea::RoomIndex;

namespace {

// The garden's four parts: Room1 and Room2 in front (left, right), Room3 and Room4 behind.
constexpr float kHalfWidth = 4;
// Depths along z: the lawn runs from 0 to 7.4, and the path across lies at 3.65. At 0.5 wide it
// covers 3.4 to 3.9, between the front areas, which end at 2.7, and the rear ones, which begin at
// 4.6.
constexpr float kFront = 0.0f;
constexpr float kBack = 7.4f;
constexpr float kMiddle = 3.65f;

// One animal area: the garden part it counts to and its spot on the ground, relative to the root.
struct Place {
    Room room;
    float x, z;
};

// Slot i of the garden stands in area i: the first slots fill the front, around the middle.
constexpr Place kAreas[] = {
    {Room::Room1, -1.0f, 1.0f}, {Room::Room2, 1.0f, 1.0f},  {Room::Room1, -2.0f, 1.8f},
    {Room::Room2, 2.0f, 1.8f},  {Room::Room1, -0.7f, 2.7f}, {Room::Room2, 0.7f, 2.7f},
    {Room::Room3, -1.0f, 4.6f}, {Room::Room4, 1.0f, 4.6f},  {Room::Room3, -2.8f, 5.2f},
    {Room::Room4, 2.8f, 5.2f},  {Room::Room3, -1.8f, 6.4f}, {Room::Room4, 1.8f, 6.4f},
};

// One plant picture; x and z give the foot on the ground, and the height is passed to
// UprightPicture.
struct Tree {
    const char* sprite;
    float x, z, height;
};

// Around the fences, so that the ground never ends in the void.
constexpr Tree kTrees[] = {
    {"emoji:1F333", -5.0f, -0.2f, 1.8f}, {"emoji:1F332", -5.2f, 2.2f, 2.2f}, {"emoji:1F333", -5.0f, 4.6f, 2.0f},
    {"emoji:1F332", -5.3f, 7.0f, 2.4f}, {"emoji:1F333", 5.0f, -0.2f, 1.8f},  {"emoji:1F332", 5.2f, 2.2f, 2.2f},
    {"emoji:1F333", 5.0f, 4.6f, 2.0f},  {"emoji:1F332", 5.3f, 7.0f, 2.4f},  {"emoji:1F332", -3.0f, 8.8f, 2.6f},
    {"emoji:1F333", -0.8f, 9.2f, 2.4f}, {"emoji:1F332", 1.4f, 8.8f, 2.6f}, {"emoji:1F333", 3.6f, 9.1f, 2.4f},
    {"emoji:1F333", -7.5f, 2.8f, 2.6f}, {"emoji:1F332", 7.5f, 4.8f, 2.8f},  {"emoji:1F333", -8.0f, 7.8f, 3.0f},
    {"emoji:1F333", 8.0f, 8.8f, 3.0f}, {"emoji:1F33F", -4.5f, -1.6f, 0.8f}, {"emoji:1F33F", 4.5f, -1.6f, 0.8f},
    {"emoji:1F33F", -6.5f, 0.3f, 0.9f}, {"emoji:1F33F", 6.5f, 0.8f, 0.9f},
};

// The renderer keeps its day colour by day and takes `night` by night; its colour is its own
// either way, so the night's light does not darken it further.
void FollowsNight(Engine::Renderer* renderer, Color day, Color night) {
    // With lighting off, the two colours given here are the ones seen, so each must be picked as
    // the final look.
    renderer->lit = false;
    auto* config = renderer->gameObject()->AddComponent<GroundConfig>();
    config->renderer = renderer;
    config->dayColor = day;
    config->nightColor = night;
}

// A flat shape lying on the ground: `size` is its extent in x and z.
GameObject* Flat(Scene& scene, const std::string& name, GameObject* parent, Vector3 centre, Vector2 size,
                 Color color, int order, Engine::MeshKind kind = Engine::MeshKind::Quad) {
    GameObject* object = scene.CreateObject(name, parent);
    object->transform()->SetLocalPosition(centre);
    // Tilted by 90 degrees about x, an upright shape lies down and its second extent runs along z.
    object->transform()->SetLocalEulerAngles({90, 0, 0});
    auto* mesh = object->AddComponent<Engine::MeshRenderer>();
    mesh->mesh = kind;
    mesh->size = size;
    mesh->cornerRadius = 0.25f;
    mesh->material.SetColor(color);
    mesh->sortingOrder = order;
    return object;
}

// A low fence rail of rounded boxes, `length` long, turned `yaw` degrees about the up axis.
void Fence(Scene& scene, GameObject* parent, const std::string& name, Vector3 centre, float length, float yaw) {
    GameObject* rail = scene.CreateObject(name, parent);
    rail->transform()->SetLocalPosition(centre);
    rail->transform()->SetLocalEulerAngles({0, yaw, 0});
    auto* mesh = rail->AddComponent<Engine::MeshRenderer>();
    mesh->mesh = Engine::MeshKind::RoundedBox;
    // The rail is 0.36 high, so callers place its centre at 0.18 to stand it on the ground.
    mesh->size = {length, 0.36f};
    mesh->cornerRadius = 0.12f;
    mesh->material.SetColor(Palette::kGardenFence);
}

void BuildGround(Scene& scene, GameObject* root) {
    // Drawn first, behind everything, and square to the room camera's view so that none of its
    // corners falls behind the camera; large enough for the widest zoom. Its tint belongs to the
    // environment.
    GameObject* sky = scene.CreateObject("sky", root);
    sky->transform()->SetLocalPosition({0, -22, 23.4f});
    sky->transform()->SetLocalEulerAngles({RoomContent::kPictureTilt, 0, 0});
    auto* skyView = sky->AddComponent<Engine::MeshRenderer>();
    skyView->size = {320, 260};
    // The sky is coloured through "_Tint" and gets no GroundConfig, unlike the ground shapes
    // below.
    skyView->material.SetColor("_Tint", Palette::kGardenSky);
    skyView->lit = false;
    skyView->sortingOrder = -40;

    // In strips: a shape with a corner behind the camera is not drawn, and the camera comes close.
    GameObject* ground = scene.CreateObject("ground", root);
    constexpr float kStrips[][2] = {{-16, -4}, {-4, 4}, {4, 16}};
    // Reads the day colour back from the material, so it must be called after Flat has set it.
    auto byNight = [](GameObject* flat, Color night) {
        auto* mesh = flat->GetComponent<Engine::MeshRenderer>();
        FollowsNight(mesh, mesh->material.color(), night);
    };
    // Each pair is a z range turned into centre and depth: {-16, -4} gives centre -10 and depth
    // 12. The ranges share their borders, so no gap shows between strips.
    for (const auto& strip : kStrips)
        byNight(Flat(scene, "strip", ground, {0, 0, (strip[0] + strip[1]) / 2}, {120, strip[1] - strip[0]},
                     Palette::kGardenGround, -30),
                Palette::kGardenGroundNight);
    // Lawn, paths and markers each lie a few thousandths higher than the shape below, so that
    // overlapping shapes never share a plane and flicker.
    byNight(Flat(scene, "lawn", root, {0, 0.002f, (kFront + kBack) / 2}, {2 * kHalfWidth, kBack - kFront},
                 Palette::kGardenLawn, -29, Engine::MeshKind::RoundedBox),
            Palette::kGardenLawnNight);
    GameObject* paths = scene.CreateObject("paths", root);
    // Longer than the lawn towards the front: centre 3.1 and length 8.6 take it from -1.2 to 7.4,
    // out through the gap in the front fence.
    byNight(Flat(scene, "path.middle", paths, {0, 0.004f, (kFront + kBack) / 2 - 0.6f},
                 {0.5f, kBack - kFront + 1.2f}, Palette::kGardenPath, -25),
            Palette::kGardenPathNight);
    // The two paths share a sorting order and cross, hence the extra 0.001 in height.
    byNight(Flat(scene, "path.across", paths, {0, 0.005f, kMiddle}, {2 * kHalfWidth, 0.5f}, Palette::kGardenPath, -25),
            Palette::kGardenPathNight);

    GameObject* fences = scene.CreateObject("fences", root);
    // The extra 0.2 makes this rail reach from -4.1 to 4.1, where the side rails stand.
    Fence(scene, fences, "fence.back", {0, 0.18f, kBack + 0.1f}, 2 * kHalfWidth + 0.2f, 0);
    // Turned by 90 degrees, the length runs along z instead of x.
    Fence(scene, fences, "fence.left", {-kHalfWidth - 0.1f, 0.18f, (kFront + kBack) / 2}, kBack - kFront, 90);
    Fence(scene, fences, "fence.right", {kHalfWidth + 0.1f, 0.18f, (kFront + kBack) / 2}, kBack - kFront, 90);
    // The front is open in the middle, where the path comes in.
    Fence(scene, fences, "fence.front.left", {-(kHalfWidth + 0.45f) / 2 - 0.05f, 0.18f, kFront - 0.1f},
          kHalfWidth - 0.45f, 0);
    // With centre 2.275 and length 3.55 the rail spans 0.5 to 4.05. Its mirror image on the left
    // leaves an opening 1 wide for the path of 0.5; change centre and length together to keep it.
    Fence(scene, fences, "fence.front.right", {(kHalfWidth + 0.45f) / 2 + 0.05f, 0.18f, kFront - 0.1f},
          kHalfWidth - 0.45f, 0);

    GameObject* trees = scene.CreateObject("trees", root);
    // One counter serves both loops below, so names stay unique: the table gives tree.0 to tree.19
    // and the wood tree.20 to tree.33.
    int i = 0;
    auto plant = [&](const char* sprite, float x, float z, float height) {
        GameObject* object = scene.CreateObject("tree." + std::to_string(i++), trees);
        object->transform()->SetLocalPosition({x, 0, z});
        RoomContent::UprightPicture(scene, "body", object, Engine::Sprites::Get(sprite), height);
    };
    // The wood that follows spreads 14 trees evenly from x -14.3 to 14.3. Its depth cycles through
    // 15.2, 14.6 and 14.0 and its height alternates between 3.2 and 3.6, which breaks up the row
    // while keeping it in front of the ground's end at 16.
    for (const Tree& tree : kTrees) plant(tree.sprite, tree.x, tree.z, tree.height);
    // The wood where the ground ends, under the sky.
    for (int k = 0; k < 14; ++k)
        plant(k % 2 ? "emoji:1F332" : "emoji:1F333", -14.3f + 2.2f * k, 15.2f - 0.6f * (k % 3), 3.2f + 0.4f * (k % 2));
}

// Areas enter the view in table order, so the position in kAreas is the slot number; reordering
// the table would move slots to other places. The first six slots lie in front, the last six
// behind.
void BuildAreas(Scene& scene, GameObject* root, Entities::RoomView* view) {
    GameObject* areas = scene.CreateObject("areas", root);
    int i = 0;
    for (const Place& place : kAreas) {
        GameObject* object = scene.CreateObject("area." + std::to_string(i++), areas);
        object->transform()->SetLocalPosition({place.x, 0, place.z});
        RoomContent::Shadow(scene, "shadow", object, 1.1f);
        GameObject* quad = Flat(scene, "quad", object, {0, 0.02f, 0}, {0.5f, 0.5f}, Palette::kAreaMarker, -19);
        auto* area = object->AddComponent<AnimalArea>();
        // A plain Node is added because the area holds its marker as a Node, not as a GameObject.
        area->quad = quad->AddComponent<Node>();
        area->roomIndex = place.room;
        view->animalAreas.push_back(area);
    }
}

// Creates every decor item up front, in the order of DecorContent::Items(), and copies its room,
// type, price and unlock amount onto a DecorItem.
void BuildDecor(Scene& scene, GameObject* root, Entities::RoomView* view) {
    GameObject* decor = scene.CreateObject("decor", root);
    for (const Entities::DecorEntry& d : Entities::DecorContent::Items()) {
        // Registration comes first, since Instantiate finds the prefab by the name returned here.
        const std::string prefab = Entities::DecorContent::RegisterPrefab(d);
        GameObject* object = scene.Instantiate(prefab, decor);
        object->transform()->SetLocalPosition({d.x, 0, d.z});
        auto* item = object->AddComponent<Entities::DecorItem>();
        item->roomIndex = d.room;
        item->type = d.type;
        item->price = d.price;
        item->amountToUnlock = d.amountToUnlock;
        item->prefab = prefab;
        // Decor starts hidden; the pointer in the view's list is the way to reach it and switch it
        // on.
        object->SetActive(false);
        view->decorItems.push_back(item);
    }
}

}  // namespace

Entities::RoomView* BuildGarden(Scene& scene) {
    GameObject* root = scene.CreateObject("room.view");
    // The view must exist before the areas and decor are built, as both append to its lists.
    auto* view = root->AddComponent<Entities::RoomView>();
    BuildGround(scene, root);
    BuildAreas(scene, root, view);
    BuildDecor(scene, root, view);
    view->animalParent = scene.CreateObject("animals", root);

    GameObject* stars = scene.CreateObject("star.effect", root);
    for (int i = 0; i < 3; ++i) {
        GameObject* star = scene.CreateObject("star." + std::to_string(i), stars);
        // Stars at x -2.4, 0 and 2.4, the middle one 0.5 higher, beyond the back fence at 7.5.
        star->transform()->SetLocalPosition({-2.4f + 2.4f * i, 3.2f + 0.5f * (i % 2), 10.5f});
        RoomContent::UprightPicture(scene, "body", star, Engine::Sprites::Get("emoji:2728"), 0.4f);
    }
    view->starEffect = stars->AddComponent<Node>();
    return view;
}

Entities::MainCamera* BuildMainCamera(GameObject* object) {
    auto* camera = object->AddComponent<Entities::MainCamera>();
    // Taken from the merge screen's own constant, so both agree on the place.
    camera->mergePosition = Screens::MergeScreen::kCameraPosition;
    auto* drag = object->AddComponent<Engine::DragCamera>();
    drag->plane = Engine::DragCamera::DragPlane::Ground;
    drag->inertia = 0.25f;
    camera->dragCamera = drag;
    // Adds a separate constraint per axis to the same object and returns it, so that the camera
    // can switch each one by itself.
    auto constraint = [object](Engine::AxisConstraint::Axis axis, float min, float max) {
        auto* c = object->AddComponent<Engine::AxisConstraint>();
        c->axis = axis;
        c->min = min;
        c->max = max;
        return c;
    };
    // Keeps the camera between x -3 and 3, one unit inside the lawn's edges on either side.
    camera->constrainX = constraint(Engine::AxisConstraint::Axis::X, -kHalfWidth + 1, kHalfWidth - 1);
    camera->constrainY = constraint(Engine::AxisConstraint::Axis::Y, 0, 20);
    camera->constrainZ = constraint(Engine::AxisConstraint::Axis::Z, -14, -1.4f);
    // Unlike the X and Y limits, this one starts switched off and has no effect until something
    // enables it.
    camera->constrainZ->SetEnabled(false);
    camera->pinch = object->AddComponent<Engine::PinchZoomFov>();
    camera->animalMultiUpdate = object->AddComponent<Engine::MultiFingerUpdate>();
    // Nothing moves the camera before the first state places it.
    camera->SetDrag(false);
    // Pinching is switched off separately from dragging, so whatever hands control to the player
    // has to turn it on as well.
    camera->pinch->SetEnabled(false);
    return camera;
}

}  // namespace Tavorin
