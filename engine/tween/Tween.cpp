/*
 * Builds tween records from typed properties. Each factory passes its property through Bind, which
 * checks it, takes a record and reduces pointer or functions to float lanes; the factory then adds
 * its end value or its curve settings and returns a handle. No start value is read here, and only
 * Value supplies one, so the other kinds depend on it being read when the tween starts.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/TweenRecords.h"

namespace Engine {

using namespace TweenDetail;

namespace {

// A new tween driving `property`, or null (logged) when there is nothing to drive.
template <class T>
TweenRecord* Bind(TweenProperty<T>& property, TweenKind kind, float duration, const char* what,
                  bool readsStart = true) {
    // Checked before NewTween, so a refused property never takes up a record.
    if (!property.pointer && !property.setter) {
        Log::Error("Tween::", what, ": no variable or setter to drive; tween skipped");
        return nullptr;
    }
    TweenRecord* t = NewTween();
    t->kind = kind;
    t->lanes = Lanes<T>::count;
    t->duration = std::max(0.0f, duration);
    // An owner given with a member pointer becomes the tween's target, which ties the tween's life
    // to the object that holds the variable.
    if (property.owner) {
        t->cold->target = property.owner;
        t->hasTarget = true;
        t->targetHandle = property.owner->Handle();
    }
    // A plain variable is written directly and needs no function wrappers, so the rest is skipped.
    if (property.pointer) {
        t->pointer = property.pointer;
        return t;
    }
    if (property.getter)
        t->Cold().getter = [get = std::move(property.getter)](float* out) { Lanes<T>::Store(get(), out); };
    else if (readsStart)
        Log::Warning("Tween::", what, ": no getter, starting from zero");
    // The typed functions are moved out of the property and wrapped to work on floats, so the
    // record needs no knowledge of T. The caller's property is spent afterwards.
    t->Cold().setter = [set = std::move(property.setter)](const float* in) { set(Lanes<T>::Load(in)); };
    return t;
}

// Fills only the end lanes; the start lanes wait until the tween starts.
template <class T>
TweenHandle MakeTo(TweenProperty<T>& property, T end, float duration, const char* what) {
    TweenRecord* t = Bind(property, TweenKind::Lerp, duration, what);
    if (t) Lanes<T>::Store(end, t->to);
    return Handles::Make<TweenHandle>(t);
}

}  // namespace

TweenHandle Tween::To(TweenProperty<float> property, float end, float duration) {
    return MakeTo(property, end, duration, "To");
}

TweenHandle Tween::To(TweenProperty<Vector2> property, Vector2 end, float duration) {
    return MakeTo(property, end, duration, "To");
}

TweenHandle Tween::To(TweenProperty<Vector3> property, Vector3 end, float duration) {
    return MakeTo(property, end, duration, "To");
}

TweenHandle Tween::To(TweenProperty<Color> property, Color end, float duration) {
    return MakeTo(property, end, duration, "To");
}

// An ordinary lerp with one flag added. The handle is resolved again because MakeTo may have been
// refused.
TweenHandle Tween::Rotate(TweenProperty<Vector3> eulerAngles, Vector3 end, float duration) {
    TweenHandle h = MakeTo(eulerAngles, end, duration, "Rotate");
    if (Playable* p = Handles::Of(h)) static_cast<TweenRecord*>(p)->Cold().shortestAngles = true;
    return h;
}

TweenHandle Tween::Value(float from, float to, std::function<void(float)> setter, float duration) {
    TweenProperty<float> property(nullptr, std::move(setter));
    // The last argument says no start value is needed, which silences the warning about the absent
    // getter; fixedFrom then marks the start lane as already set.
    TweenRecord* t = Bind(property, TweenKind::Lerp, duration, "Value", false);
    if (t) {
        t->Cold().fixedFrom = true;
        t->from[0] = from;
        t->to[0] = to;
    }
    return Handles::Make<TweenHandle>(t);
}

TweenHandle Tween::Path(TweenProperty<Vector3> property, std::vector<Vector3> points, float duration,
                        int resolution) {
    TweenRecord* t = Bind(property, TweenKind::Path, duration, "Path");
    if (!t) return {};
    if (points.empty()) Log::Warning("Tween::Path: no points; the value stays where it starts");
    TweenCold& c = t->Cold();
    // At least one sample per segment, so zero or a negative resolution cannot empty the sample
    // count.
    c.resolution = std::max(1, resolution);
    c.waypoints = std::move(points);
    // Sampled when it starts (the curve begins at the start value); room is made now so that
    // starting it allocates nothing.
    size_t samples = c.waypoints.size() * c.resolution + 1;
    // The start value plus 4 points makes 4 segments; at resolution 10 that is 4 * 10 + 1 = 41
    // samples, the extra one being the start itself.
    c.samples.reserve(samples);
    c.lengths.reserve(samples);
    return Handles::Make<TweenHandle>(t);
}

TweenHandle Tween::Jump(TweenProperty<Vector3> property, Vector3 end, float power, int jumps,
                        float duration) {
    TweenRecord* t = Bind(property, TweenKind::Jump, duration, "Jump");
    if (!t) return {};
    Lanes<Vector3>::Store(end, t->to);
    t->Cold().power = power;
    // Zero or negative counts become a single hop.
    t->Cold().jumps = std::max(1, jumps);
    return Handles::Make<TweenHandle>(t);
}

TweenHandle Tween::Shake(TweenProperty<Vector3> property, float duration, Vector3 strength, int vibrato,
                         float randomness, bool fadeOut) {
    TweenRecord* t = Bind(property, TweenKind::Shake, duration, "Shake");
    if (!t) return {};
    t->ease = Ease::Linear;
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    // Offsets from the start value, the last one zero so the shake ends where it began. Each turns
    // about half a circle from the previous one; the depth angle does the same for z.
    const int count = std::max(2, static_cast<int>(std::lround(std::max(0, vibrato) * t->duration)));
    std::vector<Vector3>& offsets = t->Cold().samples;
    offsets.resize(count);
    float angle = Random::Range(0.0f, 360.0f), depth = 0;
    for (int i = 0; i < count - 1; ++i) {
        if (i > 0) {
            // With randomness 90, an angle of 30 is followed by one between 120 and 300; with 0 it
            // is exactly 210.
            angle += 180 + Random::Range(-randomness, randomness);
            depth += 180 + Random::Range(-randomness, randomness);
        }
        // For 5 offsets the fading sizes are 1, 0.75, 0.5 and 0.25.
        float size = fadeOut ? 1 - float(i) / (count - 1) : 1;
        Vector3 direction{std::cos(angle * kDeg2Rad), std::sin(angle * kDeg2Rad), std::cos(depth * kDeg2Rad)};
        offsets[i] = Vector3::Scale(direction, strength) * size;
    }
    return Handles::Make<TweenHandle>(t);
}

SequenceHandle Tween::Sequence() { return Handles::Make<SequenceHandle>(NewSequence()); }

}  // namespace Engine
