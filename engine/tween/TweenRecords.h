#pragma once
// Internal: the pooled records behind tween and sequence handles, and the playback functions shared
// by the manager, the factories and the handles. Not for game code.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenHandle.h"

namespace Engine::TweenDetail {

struct SequenceRecord;
struct TweenRecord;

// The part of a record read only when something happens (building, starting, callbacks, kills).
// It lives in a parallel array, so the per-frame parts of running tweens sit densely together.
struct Cold {
    uint32_t generation = 1;  // changes whenever the record dies, which makes old handles stale
    float delay = 0, waited = 0;
    const Object* target = nullptr;
    SequenceRecord* parent = nullptr;
    std::string id;
    std::function<void()> onComplete, onUpdate;
};

struct TweenCold : Cold {
    bool fixedFrom = false;  // `from` given, not read at the start
    bool shortestAngles = false;
    bool doneInSequence = false;
    std::function<void(const float*)> setter;
    std::function<void(float*)> getter;
    float power = 0;  // jump height
    int jumps = 1;
    int resolution = 1;
    std::vector<Vector3> waypoints;  // path points after the start
    std::vector<Vector3> samples;    // path samples, or shake offsets
    std::vector<float> lengths;      // path length up to each sample
};

struct Step {
    enum class Kind : uint8_t { Append, Join, Insert, Interval, Callback };
    Kind kind = Kind::Append;
    float param = 0;  // interval length or insert time
    float start = 0, length = 0;
    TweenRecord* tween = nullptr;
    std::function<void()> callback;
};

struct SequenceCold : Cold {
    std::vector<Step> steps;  // build order until the start, then by start time
};

// What an update reads of tweens and sequences alike. Records live in pools for the whole run and
// are reused; a record dies by losing `live` and is freed later, never while a callback runs, so
// `live` is a safe test after any callback.
struct Playable {
    Playable() = default;
    Playable(const Playable&) = delete;
    Playable& operator=(const Playable&) = delete;

    bool isSequence = false;
    bool live = false;       // built and not yet finished or killed
    bool started = false;    // seen by an update
    bool begun = false;      // delay over, start values read
    bool passStart = false;  // the next move begins a forward pass from the very start
    bool paused = false;
    bool unscaled = false;
    bool hasOnUpdate = false;
    Ease ease = Ease::OutQuad;
    LoopType loopType = LoopType::Restart;
    bool hasTarget = false;
    bool scheduled = false;  // in the manager's update list
    int loops = 1;  // -1: forever
    int completedLoops = 0;
    float duration = 0;  // one loop
    float position = 0;  // into the current loop
    ObjectHandle targetHandle;
    Cold* cold = nullptr;  // set once by the pool

    void ClearPlayable(Ease defaultEase);
};

enum class TweenKind : uint8_t { Lerp, Path, Jump, Shake };

struct TweenRecord : Playable {
    TweenKind kind = TweenKind::Lerp;
    uint8_t lanes = 1;        // 1 float, 2 Vector2, 3 Vector3, 4 Color
    void* pointer = nullptr;  // float*, Vector2*, Vector3* or Color* after `lanes`
    float from[4] = {}, to[4] = {};

    TweenCold& Cold() const { return *static_cast<TweenCold*>(cold); }
    void Clear();
};

struct SequenceRecord : Playable {
    SequenceRecord() { isSequence = true; }
    SequenceCold& Cold() const { return *static_cast<SequenceCold*>(cold); }
    void Clear();
};

// How each value type maps onto a record's four float lanes.
template <class T>
struct Lanes;
template <>
struct Lanes<float> {
    static constexpr uint8_t count = 1;
    static void Store(float v, float* out) { out[0] = v; }
    static float Load(const float* in) { return in[0]; }
};
template <>
struct Lanes<Vector2> {
    static constexpr uint8_t count = 2;
    static void Store(Vector2 v, float* out) { out[0] = v.x, out[1] = v.y; }
    static Vector2 Load(const float* in) { return {in[0], in[1]}; }
};
template <>
struct Lanes<Vector3> {
    static constexpr uint8_t count = 3;
    static void Store(Vector3 v, float* out) { out[0] = v.x, out[1] = v.y, out[2] = v.z; }
    static Vector3 Load(const float* in) { return {in[0], in[1], in[2]}; }
};
template <>
struct Lanes<Color> {
    static constexpr uint8_t count = 4;
    static void Store(Color v, float* out) { out[0] = v.r, out[1] = v.g, out[2] = v.b, out[3] = v.a; }
    static Color Load(const float* in) { return {in[0], in[1], in[2], in[3]}; }
};

// Registry (TweenManager.cpp).
TweenRecord* NewTween();
SequenceRecord* NewSequence();
// Ends a record's life without callbacks: handles go stale at once, memory is reused after the update.
void MarkDead(Playable& p);
// Runs a user callback; false when `owner` died meanwhile.
bool Call(const Playable& owner, const std::function<void()>& callback);
// A tween becomes a step of a sequence.
void Adopt(SequenceRecord& sequence, TweenRecord& tween);

// Playback (TweenPlayback.cpp).
void TickAll(const std::vector<Playable*>& running, float deltaTime, float unscaledDeltaTime);
void Kill(Playable& p, bool complete);
float LayoutDuration(const SequenceRecord& s);

// Builds handles from records.
struct Handles {
    template <class H>
    static H Make(Playable* record) {
        H h;
        h.record_ = record;
        h.generation_ = record ? record->cold->generation : 0;
        return h;
    }
    template <class H>
    static Playable* Of(const H& handle) {
        return handle.Live();
    }
};

}  // namespace Engine::TweenDetail
