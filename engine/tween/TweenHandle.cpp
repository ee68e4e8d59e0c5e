/*
 * Implements the handle methods on top of pooled-style records that handles refer to by pointer
 * and generation. Every method resolves its record through Live first, so calls on a finished
 * tween fall through harmlessly. The sequence methods then pass two more checks, Building for the
 * sequence and Adoptable for the tween, before a step is recorded. Settings are written straight
 * into the record, with no copy kept in the handle.
 */
#include "engine/tween/TweenHandle.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TweenRecords.h"

namespace Engine {

using namespace TweenDetail;

// The pointer alone cannot tell a reused record from the original, so the generation must match
// too. Since the record is read even for an old handle, its memory has to stay allocated for as
// long as handles may exist.
template <class Self>
Playable* PlayableHandle<Self>::Live() const {
    return record_ && record_->live && record_->cold->generation == generation_ ? record_ : nullptr;
}

template <class Self>
Self PlayableHandle<Self>::SetEase(Ease ease) const {
    if (Playable* p = Live()) p->ease = ease;
    return Me();
}

template <class Self>
Self PlayableHandle<Self>::SetDelay(float seconds) const {
    // Negative delays become 0.
    if (Playable* p = Live()) p->cold->delay = std::max(0.0f, seconds);
    return Me();
}

template <class Self>
Self PlayableHandle<Self>::SetId(std::string id) const {
    if (Playable* p = Live()) p->cold->id = std::move(id);
    return Me();
}

template <class Self>
Self PlayableHandle<Self>::SetLoops(int count, LoopType type) const {
    if (Playable* p = Live()) {
        // Any negative count is stored as -1, meaning endless; 0 is raised to 1, so at least one
        // loop plays.
        p->loops = count < 0 ? -1 : std::max(1, count);
        p->loopType = type;
    }
    return Me();
}

template <class Self>
Self PlayableHandle<Self>::OnComplete(std::function<void()> callback) const {
    if (Playable* p = Live()) p->cold->onComplete = std::move(callback);
    return Me();
}

template <class Self>
Self PlayableHandle<Self>::OnUpdate(std::function<void()> callback) const {
    if (Playable* p = Live()) {
        // The flag mirrors whether a callback is set and must change with it. Read it before the
        // move, which leaves the parameter unspecified. Passing an empty function removes the
        // callback.
        p->hasOnUpdate = static_cast<bool>(callback);
        p->cold->onUpdate = std::move(callback);
    }
    return Me();
}

template <class Self>
Self PlayableHandle<Self>::SetTarget(const Object* target) const {
    if (Playable* p = Live()) {
        // Pointer, flag and object handle describe one target and are set together; null clears
        // all three. A non-null target is dereferenced here, so it must be alive at the call.
        p->cold->target = target;
        p->hasTarget = target != nullptr;
        p->targetHandle = target ? target->Handle() : ObjectHandle{};
    }
    return Me();
}

template <class Self>
Self PlayableHandle<Self>::SetUpdate(bool unscaled) const {
    if (Playable* p = Live()) p->unscaled = unscaled;
    return Me();
}

namespace {
// Accepts null, which is what Live gives for an inactive handle. A step keeps its own flag
// unchanged, since its parent sequence decides when it runs.
void SetPaused(Playable* p, bool paused) {
    if (!p) return;
    if (p->cold->parent)
        Log::Warning("Tween: a tween inside a sequence is paused through its sequence");
    else
        p->paused = paused;
}
}  // namespace

template <class Self>
Self PlayableHandle<Self>::Pause() const {
    SetPaused(Live(), true);
    return Me();
}

template <class Self>
Self PlayableHandle<Self>::Play() const {
    SetPaused(Live(), false);
    return Me();
}

template <class Self>
void PlayableHandle<Self>::Kill(bool complete) const {
    // The qualification is needed: inside this class a bare Kill would name the method itself.
    if (Playable* p = Live()) TweenDetail::Kill(*p, complete);
}

template <class Self>
bool PlayableHandle<Self>::IsActive() const {
    return Live() != nullptr;
}

template <class Self>
bool PlayableHandle<Self>::IsPlaying() const {
    const Playable* p = Live();
    // A step also counts as paused when its sequence is. One level is enough, because only tweens
    // can be added to a sequence.
    return p && !p->paused && !(p->cold->parent && p->cold->parent->paused);
}

template <class Self>
float PlayableHandle<Self>::Elapsed() const {
    const Playable* p = Live();
    return p ? p->position : 0;
}

template <class Self>
float PlayableHandle<Self>::Duration() const {
    const Playable* p = Live();
    if (!p) return 0;
    // A sequence's length follows from its steps, so it is worked out by LayoutDuration and not
    // read from the duration field.
    return p->isSequence ? LayoutDuration(static_cast<const SequenceRecord&>(*p)) : p->duration;
}

// The view points into the record's own string, so copy it if it must outlast the tween or a later
// SetId.
template <class Self>
std::string_view PlayableHandle<Self>::Id() const {
    const Playable* p = Live();
    return p ? std::string_view(p->cold->id) : std::string_view();
}

// The template bodies live in this source file, so other files can link only against the types
// instantiated here. A new handle type needs its own line.
template class PlayableHandle<TweenHandle>;
template class PlayableHandle<SequenceHandle>;

namespace {

// The sequence still taking steps, or null (with a warning when it has already started).
SequenceRecord* Building(Playable* p) {
    if (!p) return nullptr;
    if (p->started) {
        Log::Warning("Tween: steps added to a sequence that has started are ignored");
        return nullptr;
    }
    // The cast holds because the callers pass the Live result of a SequenceHandle.
    return static_cast<SequenceRecord*>(p);
}

// A tween that may become a step: live, on its own and not yet due to start on its own.
TweenRecord* Adoptable(const TweenHandle& tween) {
    auto* t = static_cast<TweenRecord*>(Handles::Of(tween));
    if (!t) return nullptr;
    // One tween must not be driven from two places, so a parent or a place in the schedule rules
    // it out.
    if (t->cold->parent || t->scheduled) {
        Log::Warning("Tween: a tween already in a sequence or playing cannot be added to a sequence");
        return nullptr;
    }
    return t;
}

// param is the time for Insert, the seconds for Interval and 0 for the other kinds. Fill in the
// returned step at once, before adding another.
Step& AddStep(SequenceRecord& s, Step::Kind kind, float param) {
    Step& st = s.Cold().steps.emplace_back();
    st.kind = kind;
    st.param = param;
    return st;
}

// Both checks come before Adopt, so a refusal leaves the sequence without a new step and the tween
// without a parent.
void AddTween(Playable* sequence, Step::Kind kind, float param, const TweenHandle& tween) {
    SequenceRecord* s = Building(sequence);
    TweenRecord* t = s ? Adoptable(tween) : nullptr;
    if (!t) return;
    Adopt(*s, *t);
    AddStep(*s, kind, param).tween = t;
}

}  // namespace

SequenceHandle SequenceHandle::Append(TweenHandle tween) const {
    AddTween(Live(), Step::Kind::Append, 0, tween);
    return *this;
}

SequenceHandle SequenceHandle::Join(TweenHandle tween) const {
    AddTween(Live(), Step::Kind::Join, 0, tween);
    return *this;
}

SequenceHandle SequenceHandle::Insert(float time, TweenHandle tween) const {
    // Times before the start of the sequence are moved to 0.
    AddTween(Live(), Step::Kind::Insert, std::max(0.0f, time), tween);
    return *this;
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
    if (SequenceRecord* s = Building(Live()))
        AddStep(*s, Step::Kind::Interval, std::max(0.0f, seconds));
    return *this;
}

SequenceHandle SequenceHandle::AppendCallback(std::function<void()> callback) const {
    // An empty callback adds no step, as invoking an empty std::function would throw.
    if (SequenceRecord* s = Building(Live()); s && callback)
        AddStep(*s, Step::Kind::Callback, 0).callback = std::move(callback);
    return *this;
}

}  // namespace Engine
