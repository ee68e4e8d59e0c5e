// How tweens and sequences move through time: delays, loops, nested steps and callbacks.
#include <algorithm>
#include <cmath>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenRecords.h"

namespace Engine::TweenDetail {
namespace {

Vector3 ToVector3(const float* v) { return Lanes<Vector3>::Load(v); }
void Store(Vector3 p, float* v) { Lanes<Vector3>::Store(p, v); }
// Exact at both ends, unlike a + (b - a) * t.
Vector3 Mix(Vector3 a, Vector3 b, float t) { return a * (1 - t) + b * t; }

template <class T>
void ReadPointer(const void* pointer, float* v) {
    Lanes<T>::Store(*static_cast<const T*>(pointer), v);
}
template <class T>
void WritePointer(void* pointer, const float* v) {
    *static_cast<T*>(pointer) = Lanes<T>::Load(v);
}

void Read(TweenRecord& t, float* v) {
    if (t.pointer) {
        switch (t.lanes) {
            case 1: ReadPointer<float>(t.pointer, v); break;
            case 2: ReadPointer<Vector2>(t.pointer, v); break;
            case 3: ReadPointer<Vector3>(t.pointer, v); break;
            default: ReadPointer<Color>(t.pointer, v);
        }
    } else if (t.Cold().getter) {
        t.Cold().getter(v);
    }
}

void Write(TweenRecord& t, const float* v) {
    if (t.pointer) {
        switch (t.lanes) {
            case 1: WritePointer<float>(t.pointer, v); break;
            case 2: WritePointer<Vector2>(t.pointer, v); break;
            case 3: WritePointer<Vector3>(t.pointer, v); break;
            default: WritePointer<Color>(t.pointer, v);
        }
    } else if (t.Cold().setter) {
        t.Cold().setter(v);
    }
}

Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    float u2 = u * u, u3 = u2 * u;
    Vector3 a = p1 * 2, b = p2 - p0, c = p0 * 2 - p1 * 5 + p2 * 4 - p3, d = p1 * 3 - p0 - p2 * 3 + p3;
    return (a + b * u + c * u2 + d * u3) * 0.5f;
}

// Samples the curve from `start` through the waypoints; capacity was reserved when it was built.
void BuildPath(TweenCold& c, Vector3 start) {
    const int n = static_cast<int>(c.waypoints.size());
    // Control 0 is the start and control i is waypoint i - 1. Indices past either end repeat the
    // end point: with 2 waypoints, the last segment asks for control 3 and gets waypoint 1 again.
    auto control = [&](int i) { return i <= 0 ? start : c.waypoints[std::min(i, n) - 1]; };
    c.samples.clear();
    c.lengths.clear();
    c.samples.push_back(start);
    c.lengths.push_back(0);
    for (int seg = 0; seg < n; ++seg) {
        Vector3 p0 = control(seg - 1), p1 = control(seg), p2 = control(seg + 1), p3 = control(seg + 2);
        for (int j = 1; j <= c.resolution; ++j) {
            Vector3 p = j == c.resolution ? p2 : CatmullRom(p0, p1, p2, p3, float(j) / c.resolution);
            c.lengths.push_back(c.lengths.back() + Vector3::Distance(c.samples.back(), p));
            c.samples.push_back(p);
        }
    }
}

// The point a fraction `e` of the way along the sampled path, by length.
Vector3 PathPoint(const TweenCold& c, float e) {
    const float total = c.lengths.back();
    if (e >= 1) return c.samples.back();
    if (e <= 0 || total <= 0) return c.samples.front();
    const float d = e * total;
    // Finds the first sample farther along than `d`. As lengths[0] is 0 and `d` is not negative, k
    // is at least 1. With lengths 0, 2, 6 and e = 0.5, d is 3 and k is 2: a quarter of the way
    // from sample 1 to sample 2.
    size_t k = std::upper_bound(c.lengths.begin(), c.lengths.end(), d) - c.lengths.begin();
    if (k >= c.samples.size()) return c.samples.back();
    float seg = c.lengths[k] - c.lengths[k - 1];
    return Mix(c.samples[k - 1], c.samples[k], seg > 0 ? (d - c.lengths[k - 1]) / seg : 0);
}

// Moves from zero offset to the first sample, then from sample to sample: with 4 samples, e =
// 0.625 gives f = 2.5, halfway between samples 1 and 2. Both ends return zero, so a finished shake
// rests exactly on its start value.
Vector3 ShakeOffset(const TweenCold& c, float e) {
    const size_t count = c.samples.size();
    if (e >= 1 || e <= 0 || count == 0) return {};
    float f = e * count;
    size_t k = std::min(static_cast<size_t>(f), count - 1);
    Vector3 previous = k == 0 ? Vector3{} : c.samples[k - 1];
    return Mix(previous, c.samples[k], f - k);
}

// Writes the tween's value at `playhead` seconds into a loop; false when its target is gone.
bool Apply(TweenRecord& t, float playhead) {
    if (t.hasTarget && !t.targetHandle.Alive()) return false;
    const float x = t.duration > 0 ? playhead / t.duration : 1;
    const float e = Evaluate(t.ease, x);
    float v[4];
    switch (t.kind) {
        case TweenKind::Lerp:
            for (int i = 0; i < 4; ++i) v[i] = t.from[i] * (1 - e) + t.to[i] * e;
            break;
        case TweenKind::Path: Store(PathPoint(t.Cold(), e), v); break;
        case TweenKind::Jump: {
            const TweenCold& c = t.Cold();
            Vector3 p = Mix(ToVector3(t.from), ToVector3(t.to), e);
            // Hops follow linear time so they stay evenly spaced whatever the ease.
            float hop = x >= 1 ? 0 : x * c.jumps - std::floor(x * c.jumps);
            // 4 * hop * (1 - hop) rises from 0 to 1 in mid-hop and falls back to 0. With 2 jumps
            // and power 3, x = 0.25 gives hop 0.5 and lifts y by the full 3.
            p.y += c.power * 4 * hop * (1 - hop);
            Store(p, v);
            break;
        }
        case TweenKind::Shake: Store(ToVector3(t.from) + ShakeOffset(t.Cold(), e), v); break;
    }
    Write(t, v);
    return true;
}

void Begin(TweenRecord& t) {
    TweenCold& c = t.Cold();
    t.begun = true;
    if (!c.fixedFrom) Read(t, t.from);
    // Needs `from`, so it follows the read. From 350 to 10, with a DeltaAngle of 20, `to` becomes
    // 370 and the plain lerp takes the short way.
    if (c.shortestAngles)
        for (int i = 0; i < 3; ++i) t.to[i] = t.from[i] + Mathf::DeltaAngle(t.from[i], t.to[i]);
    if (t.kind == TweenKind::Path) BuildPath(c, ToVector3(t.from));
}

// Endless (-1) counts as one play, because a sequence needs a finite length.
int PlayCount(const Playable& p) { return std::max(1, p.loops); }

// Where the playhead rests once every loop has played.
float FinalPlayhead(const Playable& p) {
    // Two Yoyo loops go out and back and rest at 0; three rest at `duration`. Endless ones count
    // as ending forwards.
    bool endsBackwards = p.loopType == LoopType::Yoyo && p.loops > 0 && p.loops % 2 == 0;
    return endsBackwards ? 0 : p.duration;
}

// `position` grows in both directions and only the playhead is mirrored: in an odd Yoyo loop with
// duration 2, position 0.5 gives 1.5.
float Playhead(const Playable& p) {
    bool backwards = p.loopType == LoopType::Yoyo && p.completedLoops % 2 == 1;
    return backwards ? p.duration - p.position : p.position;
}

// Walks the steps in build order, handing each its place on the timeline; returns the length.
template <class Place>
float Layout(const std::vector<Step>& steps, Place place) {
    // `end` is the end of the timeline so far, `last` the start of the latest step that is not a
    // Join, so Joins in a row share one start. Append 1 s, Join 2 s, Append 1 s start at 0, 0 and
    // 2, and the length is 3.
    float end = 0, last = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& st = steps[i];
        float start = end, length = 0;
        switch (st.kind) {
            case Step::Kind::Join: start = last; break;
            case Step::Kind::Insert: start = st.param; break;
            case Step::Kind::Interval: length = st.param; break;
            case Step::Kind::Append:
            case Step::Kind::Callback: break;
        }
        // The delay counts once, not per loop: delay 0.5, duration 1 and 3 loops take 3.5 seconds.
        if (st.tween) length = st.tween->cold->delay + st.tween->duration * PlayCount(*st.tween);
        if (st.kind != Step::Kind::Join) last = start;
        end = std::max(end, start + length);
        place(i, start, length);
    }
    return end;
}

void Begin(SequenceRecord& s) {
    std::vector<Step>& steps = s.Cold().steps;
    s.begun = true;
    s.passStart = true;
    s.duration = Layout(steps, [&](size_t i, float start, float length) {
        steps[i].start = start;
        steps[i].length = length;
    });
    std::erase_if(steps, [](const Step& st) { return st.kind == Step::Kind::Interval; });
    // Stable insertion by start time: Insert may place a step before earlier ones.
    for (auto it = steps.begin(); it != steps.end(); ++it) {
        // upper_bound goes past equal starts, so steps with the same start keep their build order.
        // Starts 0, 2, 1 become 0, 1, 2; Seek relies on this order to stop early.
        auto at = std::upper_bound(steps.begin(), it, it->start,
                                   [](float time, const Step& st) { return time < st.start; });
        std::rotate(at, it, it + 1);
    }
    for (const Step& st : steps)
        if (st.tween && st.tween->loops < 0)
            Log::Warning("Tween: a tween looping forever inside a sequence plays once");
}

void Begin(Playable& p) {
    if (p.isSequence)
        Begin(static_cast<SequenceRecord&>(p));
    else
        Begin(static_cast<TweenRecord&>(p));
}

// Puts a step's tween `tau` seconds into its span on the timeline.
bool SeekChild(SequenceRecord& s, const Step& st, float tau) {
    TweenRecord& t = *st.tween;
    TweenCold& c = t.Cold();
    tau = std::clamp(tau, 0.0f, st.length);
    if (!t.begun) {
        // Still in its delay: nothing is read or written, so steps before it can still change the
        // start value.
        if (tau < c.delay) return true;
        Begin(t);
    }
    const bool done = tau >= st.length;
    float head;
    if (done) {
        head = FinalPlayhead(t);
        t.position = t.duration;
    } else {
        float q = std::max(0.0f, tau - c.delay);
        // Delay 0.5, duration 1, three Yoyo loops: tau 1.7 gives q = 1.2, k = 1, position 0.2 and,
        // as loop 1 runs backwards, head 0.8. The min keeps rounding from opening an extra loop.
        int k = t.duration > 0 ? std::min(static_cast<int>(q / t.duration), PlayCount(t) - 1) : 0;
        t.position = q - k * t.duration;
        head = t.loopType == LoopType::Yoyo && k % 2 == 1 ? t.duration - t.position : t.position;
    }
    if (!Apply(t, head)) {
        MarkDead(s);
        return false;
    }
    if (t.hasOnUpdate && !Call(s, c.onUpdate)) return false;
    if (!done) {
        // Cleared whenever the playhead is back inside the step, so onComplete runs once each time
        // the end is reached, not on every later seek.
        c.doneInSequence = false;
    } else if (!c.doneInSequence) {
        c.doneInSequence = true;
        if (!Call(s, c.onComplete)) return false;
    }
    return true;
}

// Moves the playhead from `from` (-1: before the start) to `to`, playing every step and callback
// passed on the way, in timeline order (reverse order when going backwards).
bool Seek(SequenceRecord& s, float from, float to) {
    // The ease bends the sequence's whole timeline, so both ends of the move are mapped. A `from`
    // of -1 is a marker, not a time, and stays as it is.
    if (s.ease != Ease::Linear && s.duration > 0) {
        if (from >= 0) from = Evaluate(s.ease, from / s.duration) * s.duration;
        to = Evaluate(s.ease, to / s.duration) * s.duration;
    }
    const std::vector<Step>& steps = s.Cold().steps;
    const int n = static_cast<int>(steps.size());
    if (s.passStart) {
        s.passStart = false;
        from = -1;
        // A restarted loop: put the tweens back to their start, the earliest last.
        for (int i = n - 1; i >= 0; --i) {
            const Step& st = steps[i];
            if (!st.tween || !st.tween->begun) continue;
            if (!SeekChild(s, st, 0)) return false;
            // A zero-length step counts as done even at 0, so the flag is reset by hand to let
            // onComplete run in the new pass.
            st.tween->Cold().doneInSequence = false;
        }
    }
    if (to >= from) {
        for (int i = 0; i < n; ++i) {
            const Step& st = steps[i];
            if (st.start > to) break;
            if (!st.tween) {
                // Covers the time after `from` up to and including `to`: a callback at 1.0 runs in
                // the move 0.5 to 1.0 and not again in 1.0 to 1.5.
                if (st.start > from && !Call(s, st.callback)) return false;
            } else if (from < st.start + st.length || !st.tween->begun) {
                if (!SeekChild(s, st, to - st.start)) return false;
            }
        }
    } else {
        for (int i = n - 1; i >= 0; --i) {
            const Step& st = steps[i];
            if (st.start >= from) continue;
            if (!st.tween) {
                // `to` is included and `from` is not, so a callback at the turning point of a Yoyo
                // loop runs once.
                if (st.start >= to && !Call(s, st.callback)) return false;
            } else if (to < st.start + st.length) {
                if (!SeekChild(s, st, to - st.start)) return false;
            }
        }
    }
    return true;
}

bool MoveTo(Playable& p, float from, float to) {
    if (p.isSequence) return Seek(static_cast<SequenceRecord&>(p), from, to);
    p.passStart = false;
    if (Apply(static_cast<TweenRecord&>(p), to)) return true;
    MarkDead(p);
    return false;
}

void Finish(Playable& p) {
    // Dead before the callback runs, so onComplete cannot kill the record again. Freeing waits for
    // a later sweep, so the callback can still be read here.
    MarkDead(p);
    Call(p, p.cold->onComplete);
}

// Advances a begun record by `dt` seconds, through as many loops as that covers.
void Play(Playable& p, float dt) {
    for (;;) {
        const float from = p.passStart ? -1 : Playhead(p);
        const float room = p.duration - p.position;
        // Reaching the end exactly closes the loop in this update. With duration 1, position 0.8
        // and dt 0.5, the end is played first and the remaining 0.3 goes into the next loop.
        bool loopEnd = dt >= room;
        if (loopEnd) {
            p.position = p.duration;
            dt -= room;
        } else {
            p.position += dt;
            dt = 0;
        }
        // A setter runs outside Call, so `live` is tested here as well in case it killed the
        // record.
        if (!MoveTo(p, from, Playhead(p)) || !p.live) return;
        if (p.hasOnUpdate && !Call(p, p.cold->onUpdate)) return;
        if (!loopEnd) return;
        ++p.completedLoops;
        if (p.loops >= 0 && p.completedLoops >= p.loops) {
            Finish(p);
            return;
        }
        if (p.loops < 0) p.completedLoops %= 2;  // only the direction matters
        p.position = 0;
        p.passStart = p.loopType == LoopType::Restart;
        // A zero-length loop plays once per update, so endless ones cannot hang the frame.
        if (dt <= 0 || p.duration <= 0) return;
    }
}

bool TargetGone(const Playable& p) { return p.hasTarget && !p.targetHandle.Alive(); }

#ifdef TAVORIN_DEBUG
// A pointer into a component with no target would be written after the component is gone.
void CheckMemberHasTarget(Playable& p) {
    if (p.isSequence || p.hasTarget || p.cold->parent) return;
    const void* pointer = static_cast<const TweenRecord&>(p).pointer;
    const Component* owner = pointer ? Component::Containing(pointer) : nullptr;
    if (!owner) return;
    Log::Error(
        "Tween: drives a member of a component without a target; give the owner with the "
        "member so the tween dies with it (object ",
        owner->InstanceId(), ")");
    p.cold->target = owner;
    p.hasTarget = true;
    p.targetHandle = owner->Handle();
}
#endif

void Tick(Playable& p, float deltaTime) {
    // Most of the time: a plain tween in the middle of a loop.
    if (p.begun && !p.paused && !p.isSequence && !p.hasOnUpdate && p.position + deltaTime < p.duration) {
        p.position += deltaTime;
        if (!Apply(static_cast<TweenRecord&>(p), Playhead(p))) MarkDead(p);
        return;
    }
    if (!p.started) {
        p.started = true;
        deltaTime = 0;  // the first update only starts it
#ifdef TAVORIN_DEBUG
        CheckMemberHasTarget(p);
#endif
    } else if (p.paused) {
        // Reached only after the first update: a record paused before it still starts and, without
        // a delay, writes its start value.
        return;
    }
    if (TargetGone(p)) {
        MarkDead(p);
        return;
    }
    if (!p.begun) {
        Cold& c = *p.cold;
        c.waited += deltaTime;
        if (c.waited < c.delay) return;
        // What is left over goes into the play: waited 0.6 with a delay of 0.5 starts the tween
        // 0.1 in.
        deltaTime = c.waited - c.delay;
        Begin(p);
    }
    Play(p, deltaTime);
}

}  // namespace

void TickAll(const std::vector<Playable*>& running, float deltaTime, float unscaledDeltaTime) {
    for (Playable* p : running)
        if (p->live) Tick(*p, p->unscaled ? unscaledDeltaTime : deltaTime);
}

void Kill(Playable& p, bool complete) {
    if (!p.live) return;
    if (p.cold->parent) {
        Log::Warning("Tween: a tween inside a sequence is stopped through its sequence");
        return;
    }
    if (!complete || TargetGone(p)) {
        MarkDead(p);
        return;
    }
    p.started = true;
    if (!p.begun) Begin(p);
    const float from = p.passStart ? -1 : Playhead(p);
    // Jumps straight to the resting point without playing the loops between, then runs onComplete
    // but not the record's own onUpdate.
    if (MoveTo(p, from, FinalPlayhead(p)) && p.live) Finish(p);
}

float LayoutDuration(const SequenceRecord& s) {
    // Once begun, the steps have lost their Intervals and are sorted by start, so laying them out
    // again could give a wrong length.
    return s.begun ? s.duration : Layout(s.Cold().steps, [](size_t, float, float) {});
}

}  // namespace Engine::TweenDetail
