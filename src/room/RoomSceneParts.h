#pragma once
// The pieces of the room's scene builder: the garden world with its camera, the decor shop, and
// the room screen's interface. For the room's scene builders only.
namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

class DecorShop;

namespace Tavorin {

class Button;
class Node;
struct SceneContext;
struct UiBuilder;

namespace Entities {
class RoomView;
class MainCamera;
}  // namespace Entities

// "room.view" with its ground, areas, decor and trees.
Entities::RoomView* BuildGarden(Engine::Scene& scene);
// The room camera's touch components and poses on the scene camera.
Entities::MainCamera* BuildMainCamera(Engine::GameObject* camera);
// "popup.shop" under `parent`, hidden, with its gift button in `offers`.
DecorShop* BuildDecorShop(UiBuilder& kit, Engine::GameObject* parent, Entities::RoomView* view, Node* camera,
                          Node* roomPanel, int sortingOrder, Button*& offers);
// A popup's red round close button on `object`, which takes the touches.
Button* CloseButtonFace(UiBuilder& kit, Engine::GameObject* object);
// The time of day: "environment" with the garden's sky, the sun "directional.light", and in the
// garden the lamps that light up and the fireflies that come out at night.
void BuildDayNight(Engine::Scene& scene, Engine::GameObject* garden);

}  // namespace Tavorin
