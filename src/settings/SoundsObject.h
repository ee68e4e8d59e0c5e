#pragma once
// The sound player's object: one child per audio source, clips from the sound library.
namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Tavorin::Entities {

class Sounds;

Sounds* BuildSoundsObject(Engine::Scene& scene, Engine::GameObject* parent = nullptr);

}  // namespace Tavorin::Entities
