#pragma once
// One marker of the board's level bar: incomplete until its level is done.
#include "engine/core/Component.h"

namespace MiniGame::Scripts {

class LevelNode : public Engine::Component {
public:
    Engine::GameObject* Incomplete = nullptr;
    Engine::GameObject* Complete = nullptr;

    void Start() override;
    void Completed();
    bool IsCompleted() const;
};

}  // namespace MiniGame::Scripts
