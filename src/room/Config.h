#pragma once
// The base of the components that follow the time of day. Starting, each takes the current type
// at once and then follows every switch of Environment; shown again after being hidden (which
// cuts a blend short), it takes the current type at once again.
#include <functional>

#include "src/core/Helpers.h"
#include "src/core/Node.h"

namespace Tavorin {

class Config : public Node {
public:
    virtual void OnStart() {}
    virtual void OnChangeTime(EnvironmentType, float) {}

    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool subscribed_ = false;
};

// Blends a colour from `from` to `to` over `time` seconds through `set`, as the sequence `name`
// of `node`, replacing a blend of that name still running; a time of 0 (or less) sets it at once.
void BlendColor(Node& node, const char* name, Engine::Color from, Engine::Color to, float time,
                std::function<void(Engine::Color)> set);

}  // namespace Tavorin
