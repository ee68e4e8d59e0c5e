#pragma once
// The pieces of the room's scene builder: the garden world with its camera, and the room screen's
// interface. For RoomScene.cpp only.
namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Tavorin {

struct SceneContext;

namespace Entities {
class RoomView;
class MainCamera;
}  // namespace Entities

// "room.view" with its ground, areas, decor and trees.
Entities::RoomView* BuildGarden(Engine::Scene& scene);
// The room camera's touch components and poses on the scene camera.
Entities::MainCamera* BuildMainCamera(Engine::GameObject* camera);
// The time of day: "environment" with the garden's sky, the sun "directional.light", and in the
// garden the lamps that light up and the fireflies that come out at night.
void BuildDayNight(Engine::Scene& scene, Engine::GameObject* garden);

}  // namespace Tavorin
