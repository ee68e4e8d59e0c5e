#pragma once
// The pieces of the room's scene builder: the garden world with its camera, and the room screen's
// interface. For RoomScene.cpp only.
#include "engine/core/Math.h"
#include "src/merge/MergeSceneKit.h"

namespace Tavorin {

struct SceneContext;

namespace Entities {
class RoomView;
class MainCamera;
}  // namespace Entities

namespace RoomLook {
inline constexpr Engine::Color kGround = Engine::Color::Hex(0xBFE8A8);
inline constexpr Engine::Color kSky = Engine::Color::Hex(0x9AD7FF);
inline constexpr Engine::Color kPath = Engine::Color::Hex(0xE8D8B0);
inline constexpr Engine::Color kFence = Engine::Color::Hex(0xD9B38C);
inline constexpr Engine::Color kMarker = Engine::Color::Hex(0xFFFFFF80, true);
}  // namespace RoomLook

// "room.view" with its ground, areas, decor and trees.
Entities::RoomView* BuildGarden(Engine::Scene& scene);
// The room camera's touch components and poses on the scene camera.
Entities::MainCamera* BuildMainCamera(Engine::GameObject* camera);

}  // namespace Tavorin
