#pragma once
// The sun: by night its colour turns to the night colour, but only over the garden. The
// laboratory, the merge stage, the mini-game and the book's merge are always lit as by day.
#include "src/room/Config.h"

namespace Engine {
class Light;
}

namespace Tavorin {

class LightConfig : public Config {
public:
    static constexpr const char* kBlend = "light_color";

    // Set with the scene.
    Engine::Color dayColor = Engine::Color::white();
    Engine::Color nightColor = Engine::Color::white();

    Engine::Light* light = nullptr;

    void OnStart() override;
    void OnChangeTime(EnvironmentType type, float time) override;
    void OnDestroy() override;

private:
    void OnStateChanged();
    void OnAnimalBookShowed();
    void OnAnimalBookClosed();
    // The colour for `type` where the game is now.
    Engine::Color ColorFor(EnvironmentType type) const;
    void Blend(Engine::Color to, float time);

    bool bookShowed_ = false;
    bool subscribed_ = false;
};

}  // namespace Tavorin
