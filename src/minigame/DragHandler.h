#pragma once
// Routes the primary pointer to the board object under it: down on the press frame, drag on
// every held frame, up on release. A press that starts on the interface is left to it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace MiniGame::Scripts {

class DragHandler : public Engine::Component {
public:
    float radius = 0.1f;

    void Update() override;
    void OnDisable() override;

private:
    void Clear();

    // The pressed object; its handlers are looked up on each call, so a destroyed one is never
    // reached.
    Engine::Ref<Engine::GameObject> pressed_;
    bool down_ = false;
};

}  // namespace MiniGame::Scripts
