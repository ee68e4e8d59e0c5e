#pragma once
// Named, procedural animation clips played one at a time on an object: built-in shapes (pulse, shake,
// pop, fades, bounce, spin, float) and custom functions. Sampled every frame with the game clock.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

enum class ClipShape {
    Pulse,    // scale swells by `amount` (0.1 = 10 %) and back
    Shake,    // wiggles around z by `amount` degrees, dying down
    Pop,      // scale grows from 0 past full size and settles; `amount` is the overshoot
    FadeIn,   // alpha 0 to 1
    FadeOut,  // alpha 1 to 0
    Bounce,   // hops `amount` up, lower each time
    Spin,     // `amount` turns clockwise about z
    Float,    // bobs `amount` up and down once; made for looping
};

class ClipAnimation : public Component {
public:
    // `t` runs from 0 to 1 over the clip.
    using ClipFunction = std::function<void(GameObject* object, float t)>;

    // Played by Play(); the first clip added when empty.
    std::string defaultClip;
    // Play the default clip when the object starts and each time it is enabled again.
    bool playAutomatically = false;
    // Where fades write their alpha. Unset: a canvas group on the object, else its graphic, else its
    // sprite renderer.
    std::function<void(float alpha)> setAlpha;

    // A clip of the same name is replaced.
    void AddClip(const std::string& name, float length, ClipFunction function, bool loop = false);
    // A built-in shape acting on the pose the object has when the clip starts. `amount` 0 picks the
    // shape's usual size (interface objects move in pixels, world objects in units).
    void AddClip(const std::string& name, ClipShape shape, float length, bool loop = false, float amount = 0);

    // Starts a clip from its beginning, replacing the one playing. `onComplete` runs when a clip that
    // does not loop reaches its end (not when it is stopped or replaced).
    void Play(const std::string& name, std::function<void()> onComplete = nullptr);
    void Play(std::function<void()> onComplete = nullptr);
    // Leaves the object as the clip last set it.
    void Stop();

    bool IsPlaying() const { return playing_ >= 0; }
    bool IsPlaying(std::string_view name) const;
    // Empty when nothing plays.
    std::string CurrentClip() const;
    // Seconds; 0 for an unknown clip.
    float Length(std::string_view name) const;
    // In the order they were added.
    std::vector<std::string> ClipNames() const;

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Clip {
        std::string name;
        float length = 0;
        bool loop = false;
        ClipFunction function;  // null for a built-in shape
        ClipShape shape = ClipShape::Pulse;
        float amount = 0;
    };
    int Find(std::string_view name) const;
    void Add(Clip clip);
    void Sample(const Clip& clip, float t);
    void SampleShape(const Clip& clip, float t);
    void SetAlpha(float alpha);

    std::vector<Clip> clips_;
    int playing_ = -1;
    float elapsed_ = 0;
    std::function<void()> onComplete_;
    bool started_ = false;
    // Pose when the clip started; built-in shapes move around it.
    Vector3 startPosition_, startEuler_, startScale_{1, 1, 1};
};

}  // namespace Engine
