/*
 * Keeps a component in step with Environment's time of day and runs named colour blends. Start
 * applies the current type before it subscribes, OnEnable applies it again only after that, and
 * OnDestroy takes the subscription back.
 */
#include "src/room/Config.h"

#include "src/room/Environment.h"

namespace Tavorin {

void Config::Start() {
    OnStart();
    OnChangeTime(Environment::CurrentTime(), 0);
    Environment::OnChangeTime.Add(this, &Config::OnChangeTime);
    subscribed_ = true;
}

void Config::OnEnable() {
    if (subscribed_) OnChangeTime(Environment::CurrentTime(), 0);
}

void Config::OnDestroy() {
    if (subscribed_) Environment::OnChangeTime.Remove(this, &Config::OnChangeTime);
}

void BlendColor(Node& node, const char* name, Engine::Color from, Engine::Color to, float time,
                std::function<void(Engine::Color)> set) {
    // Must come before the instant branch too, or a blend still running would write over the
    // colour just set.
    node.StopTween(name, false);
    if (time <= 0) {
        set(to);
        return;
    }
    // Ends exactly on `to`, which a blend's last step may miss by a rounding.
    node.Sequence({node.Value(time, 0, 1, [from, to, set = std::move(set)](float t) {
                       set(t >= 1 ? to : Engine::Color::Lerp(from, to, t));
                   }),
                   node.Name(name)});
}

}  // namespace Tavorin
