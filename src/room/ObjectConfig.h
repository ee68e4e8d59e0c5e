#pragma once
// Two sets of objects, one shown by day and one by night (a lamp lit only at night), swapped once
// a switch has blended.
#include <vector>

#include "src/room/Config.h"

namespace Engine {
class GameObject;
}

namespace Tavorin {

class ObjectConfig : public Config {
public:
    static constexpr const char* kSwap = "swap_objects";

    // Set with the scene.
    std::vector<Engine::GameObject*> dayObj;
    std::vector<Engine::GameObject*> nightObj;

    void OnChangeTime(EnvironmentType type, float time) override;

private:
    void Apply(EnvironmentType type);
};

}  // namespace Tavorin
