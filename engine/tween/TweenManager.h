#pragma once
// Owns every tween and sequence and plays them. Main thread only.
#include <cstddef>
#include <string_view>

namespace Engine {

class Object;

class TweenManager {
public:
    // Once a frame, in the scene's tween phase. Tweens and sequences built since the last call are
    // started by it (they read their start values and fire their time-0 callbacks) without moving
    // their clocks: their time runs from the next call. Tweens built inside a callback during this
    // call start on the next one.
    static void Update(float deltaTime, float unscaledDeltaTime);

    // Kill every tween and sequence with this id / target; returns how many were killed.
    // Nested tweens are reached through their sequence only.
    static int KillById(std::string_view id, bool complete = false);
    static int KillByTarget(const Object* target, bool complete = false);
    static bool IsTweening(std::string_view id);
    static bool IsTweening(const Object* target);
    // Tweens and sequences not yet finished or killed (a sequence counts once, with its steps).
    static size_t ActiveCount();

    // Drops everything without running callbacks (tests, scene changes).
    static void Reset();
};

}  // namespace Engine
