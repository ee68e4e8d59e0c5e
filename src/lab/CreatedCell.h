#pragma once
// Holds the cell shown in the full main bottle: one model at a time, made from the level's template.
#include <string>

#include "engine/core/Object.h"
#include "src/core/Node.h"

namespace Tavorin::Entities {

class CreatedCell : public Entity {
public:
    // Set with the scene: where the model is placed.
    Engine::GameObject* cellParent = nullptr;
    // The current model; null at start.
    Engine::Ref<Engine::GameObject> cellModel;

    // Replaces the model by a new copy of the prefab `model`, at the holder's centre.
    void CreateModel(const std::string& model);
};

}  // namespace Tavorin::Entities
