/*
 * Swaps the displayed cell by destroying the old instance before making the next one.
 */
#include "src/lab/CreatedCell.h"

#include "engine/core/Scene.h"

namespace Tavorin::Entities {

void CreatedCell::CreateModel(const std::string& model) {
    Engine::Scene& scene = *gameObject()->scene();
    if (Engine::GameObject* previous = cellModel.Get()) scene.Destroy(previous);
    // Cleared before the copy is made, so a failed instantiation leaves no model held.
    cellModel.Reset();
    Engine::GameObject* instance = scene.Instantiate(model, cellParent ? cellParent : gameObject());
    if (!instance) return;  // reported by the scene
    instance->transform()->SetLocalPosition({0, 0, 0});
    cellModel = instance;
}

}  // namespace Tavorin::Entities
