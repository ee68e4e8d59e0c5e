#pragma once
// A prefab is a named factory that builds an object tree; data assets name prefabs by string.
#include <functional>
#include <string>

namespace Engine {

class GameObject;
class Scene;

using Prefab = std::function<GameObject*(Scene& scene, GameObject* parent)>;

class Prefabs {
public:
    static void Register(const std::string& name, Prefab prefab);
    static bool Has(const std::string& name);
    // Empty function when unknown.
    static const Prefab& Get(const std::string& name);
    static void Clear();
};

}  // namespace Engine
