#pragma once
// Factories of tweens and sequences. A tween starts on the first TweenManager::Update after it was
// built and reads its start value then (not when it is built). Unless told otherwise a tween
// eases with Ease::OutQuad; a sequence plays its own timeline linearly.
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace Engine {

// What a tween drives: a plain variable, or a getter and setter pair. A pointer is the fast path;
// the object holding it must outlive the tween or be its target: a member of a component is given
// with its owner, `{this, &alpha}`, and the tween dies with it (debug builds report one given bare).
template <class T>
struct TweenProperty {
    TweenProperty(T* target) : pointer(target) {}
    TweenProperty(const Object* owner, T* member) : pointer(member), owner(owner) {}
    TweenProperty(std::function<T()> get, std::function<void(T)> set)
        : getter(std::move(get)), setter(std::move(set)) {}

    T* pointer = nullptr;
    const Object* owner = nullptr;
    std::function<T()> getter;
    std::function<void(T)> setter;
};

class Tween {
public:
    // From the property's value at the start to `end`.
    static TweenHandle To(TweenProperty<float> property, float end, float duration);
    static TweenHandle To(TweenProperty<Vector2> property, Vector2 end, float duration);
    static TweenHandle To(TweenProperty<Vector3> property, Vector3 end, float duration);
    static TweenHandle To(TweenProperty<Color> property, Color end, float duration);
    // Euler angles (degrees) to `end`, each axis turning the shortest way.
    static TweenHandle Rotate(TweenProperty<Vector3> eulerAngles, Vector3 end, float duration);
    // From `from` to `to` whatever the current value, passed to `setter` on every update.
    static TweenHandle Value(float from, float to, std::function<void(float)> setter, float duration);
    // Along a Catmull-Rom curve from the start value through every point, at constant speed.
    // `resolution` is the number of samples per segment that measure the curve.
    static TweenHandle Path(TweenProperty<Vector3> property, std::vector<Vector3> points, float duration,
                            int resolution = 10);
    // To `end` in `jumps` hops of height `power` (along y); the ease shapes the travel, not the hops.
    static TweenHandle Jump(TweenProperty<Vector3> property, Vector3 end, float power, int jumps,
                            float duration);
    // Random shaking around the start value, ending exactly on it. `vibrato` is shakes per second,
    // `randomness` (0 to 180 degrees) how far each shake's direction strays from the opposite of the
    // previous one, `fadeOut` shrinks the shakes towards the end. Eases linearly unless told otherwise.
    static TweenHandle Shake(TweenProperty<Vector3> property, float duration, Vector3 strength,
                             int vibrato = 10, float randomness = 90, bool fadeOut = true);

    static SequenceHandle Sequence();
};

}  // namespace Engine
