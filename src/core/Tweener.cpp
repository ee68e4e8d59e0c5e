/*
 * Builds and controls a node's timed animations. The step methods pass their tween to Add, which
 * appends it to the sequence held in sequence_, opened on demand by GetSequence; Delay, Complete,
 * Loops and Name adjust that same sequence. Sequence closes the build by clearing sequence_, so
 * the next step opens a new one. Started sequences stay in sequences_, where the stop and lookup
 * methods find them by id, and tween_ remembers the latest tween.
 */
#include "src/core/Tweener.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Tavorin {
using Engine::SequenceHandle;
using Engine::TweenHandle;

namespace {
// Id of the sequences that StopTweens spares unless it is asked for a full reset.
constexpr const char* kButtonAnimation = "button.animation";

// Callers name T explicitly, because it cannot be deduced from a lambda passed as a std::function.
template <class T>
Engine::TweenProperty<T> Property(std::function<T()> get, std::function<void(T)> set) {
    return Engine::TweenProperty<T>(std::move(get), std::move(set));
}
}  // namespace

TweenHandle Tweener::Add(TweenHandle tween) {
    // The node is the target, so that KillByTarget(this) in StopTweens reaches this tween.
    tween.SetTarget(this);
    GetSequence().Append(tween);
    tween_ = tween;
    return tween;
}

SequenceHandle Tweener::CreateSequence() {
    // Finished sequences can no longer be found or stopped: drop them so the list stays short.
    std::erase_if(sequences_, [](const SequenceHandle& old) { return !old.IsActive(); });
    SequenceHandle s = Engine::Tween::Sequence().SetTarget(this);
    // A sequence still being built is replaced here but stays in sequences_, so it can still be
    // stopped.
    sequence_ = s;
    sequences_.push_back(s);
    return s;
}

SequenceHandle Tweener::GetSequence() { return sequence_ ? *sequence_ : CreateSequence(); }

// The list is unnamed because its elements have done their work before the body runs. In
// Sequence({Scale(...), Delay(1), Complete(f)}) Scale opens the sequence, Delay and Complete
// extend it, and the body only hands it over. With no steps and no build under way, the result is
// a new, empty sequence.
SequenceHandle Tweener::Sequence(std::initializer_list<SequenceStep>) {
    SequenceHandle built = GetSequence();
    sequence_.reset();
    return built;
}

TweenHandle Tweener::Move(float time, Vector3 point) {
    // A node with a rect transform moves by its anchored position, so the point is in those units;
    // other nodes move in their parent's space.
    if (auto* rt = rectTransform()) {
        return Add(Engine::Tween::To(
            Property<Vector3>([rt] { return rt->anchoredPosition3D(); }, [rt](Vector3 v) { rt->SetAnchoredPosition3D(v); }),
            point, time));
    }
    Engine::Transform* t = transform();
    return Add(Engine::Tween::To(
        Property<Vector3>([t] { return t->localPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }), point, time));
}
TweenHandle Tweener::Move(float time, float x, float y, float z) { return Move(time, Vector3{x, y, z}); }

TweenHandle Tweener::Rotate(float time, Vector3 rotation, bool localRotate) {
    Engine::Transform* t = transform();
    // The flag chooses whether the angles are relative to the parent or to the world.
    if (localRotate) {
        return Add(Engine::Tween::Rotate(
            Property<Vector3>([t] { return t->localEulerAngles(); }, [t](Vector3 v) { t->SetLocalEulerAngles(v); }),
            rotation, time));
    }
    return Add(Engine::Tween::Rotate(
        Property<Vector3>([t] { return t->eulerAngles(); }, [t](Vector3 v) { t->SetEulerAngles(v); }), rotation, time));
}
TweenHandle Tweener::Rotate(float time, float x, float y, float z, bool localRotate) {
    return Rotate(time, Vector3{x, y, z}, localRotate);
}

TweenHandle Tweener::Scale(float time, float scale) { return Scale(time, scale, scale, scale); }
TweenHandle Tweener::Scale(float time, float x, float y, float z) {
    Engine::Transform* t = transform();
    return Add(Engine::Tween::To(
        Property<Vector3>([t] { return t->localScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }), Vector3{x, y, z},
        time));
}

TweenHandle Tweener::Fade(float time, float fade) {
    // Serves the component types that have a color member. Only its alpha is written, so red,
    // green and blue keep their values.
    auto alphaOf = [&](auto* c) -> TweenHandle {
        return Add(Engine::Tween::To(
            Property<float>([c] { return c->color.a; }, [c](float a) { c->color.a = a; }), fade, time));
    };
    // The first component found is the one that fades; a canvas group comes first, so an image on
    // the same node is then left alone.
    if (auto* g = GetComponent<Engine::CanvasGroup>())
        return Add(Engine::Tween::To(&g->alpha, fade, time));
    if (auto* c = GetComponent<Engine::SpriteRenderer>()) return alphaOf(c);
    if (auto* c = GetComponent<Engine::Image>()) return alphaOf(c);
    if (auto* c = GetComponent<Engine::Label>()) return alphaOf(c);
    if (auto* m = GetComponent<Engine::MeshRenderer>()) {
        return Add(Engine::Tween::To(
            Property<float>([m] { return m->material.color().a; },
                            [m](float a) { m->material.SetColor(m->material.color().WithAlpha(a)); }),
            fade, time));
    }
    // Nothing to fade: no step is appended and no sequence is opened, and the caller gets an empty
    // handle.
    return {};
}

// Tweens the whole colour, alpha included, of the first component found. The order differs from
// Fade: a camera comes first, and a mesh is tried before an image or label.
TweenHandle Tweener::Color(float time, Engine::Color color) {
    if (auto* c = GetComponent<Engine::Camera>()) return Add(Engine::Tween::To(&c->backgroundColor, color, time));
    if (auto* c = GetComponent<Engine::SpriteRenderer>()) return Add(Engine::Tween::To(&c->color, color, time));
    if (auto* m = GetComponent<Engine::MeshRenderer>()) {
        return Add(Engine::Tween::To(
            Property<Engine::Color>([m] { return m->material.color(); },
                                    [m](Engine::Color c) { m->material.SetColor(c); }),
            color, time));
    }
    if (auto* c = GetComponent<Engine::Image>()) return Add(Engine::Tween::To(&c->color, color, time));
    if (auto* c = GetComponent<Engine::Label>()) return Add(Engine::Tween::To(&c->color, color, time));
    return {};
}

TweenHandle Tweener::Progress(float time, float value) {
    auto* image = GetComponent<Engine::Image>();
    // Without an image the step is left out, so the steps after it in the list start that much
    // earlier.
    if (!image) return {};
    return Add(Engine::Tween::To(&image->fillAmount, value, time));
}

TweenHandle Tweener::Value(float time, float start, float finish, std::function<void(float)> setter) {
    return Add(Engine::Tween::Value(start, finish, std::move(setter), time));
}

TweenHandle Tweener::Volume(float time, float volume) {
    auto* source = GetComponent<Engine::AudioSource>();
    if (!source) return {};
    return Add(Engine::Tween::To(
        Property<float>([source] { return source->volume(); }, [source](float v) { source->SetVolume(v); }), volume,
        time));
}

TweenHandle Tweener::Field(float time, float value) {
    auto* camera = GetComponent<Engine::Camera>();
    if (!camera) return {};
    return Add(Engine::Tween::To(&camera->fieldOfView, value, time));
}

// Like the three methods below, this acts on the sequence being built and opens one if needed. The
// empty step it returns only fills its place in the braced list.
SequenceStep Tweener::Delay(float time) {
    GetSequence().AppendInterval(time);
    return {};
}
SequenceStep Tweener::Complete(std::function<void()> callback) {
    GetSequence().OnComplete(std::move(callback));
    return {};
}
SequenceStep Tweener::Loops(int count, Engine::LoopType type) {
    GetSequence().SetLoops(count, type);
    return {};
}
SequenceStep Tweener::Name(std::string name) {
    GetSequence().SetId(std::move(name));
    return {};
}

void Tweener::DestroySequence(SequenceHandle sequence, bool complete) {
    // Removed before the kill, so a completion callback no longer finds it in the list. The handle
    // is a by-value copy, which the erase cannot invalidate.
    std::erase(sequences_, sequence);
    sequence.Kill(complete);
}

void Tweener::StopTweens(bool reset, bool complete) {
    // Completion callbacks may start or stop tweens on this node: work on a detached list.
    std::vector<SequenceHandle> all;
    all.swap(sequences_);
    sequence_.reset();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (!reset && it->Id() == kButtonAnimation) continue;
        it->Kill(complete);
    }
    // A full reset also ends tweens that target this node without being in sequences_.
    if (reset) Engine::TweenManager::KillByTarget(this, complete);
}

void Tweener::StopTween(const std::string& name, bool complete) {
    // Matches are copied out and erased from the list before the first kill, because a callback
    // run by Kill may change sequences_ and invalidate an iterator over it.
    std::vector<SequenceHandle> matching;
    for (auto it = sequences_.rbegin(); it != sequences_.rend(); ++it)
        if (it->Id() == name) matching.push_back(*it);
    if (matching.empty()) return;
    std::erase_if(sequences_, [&](const SequenceHandle& s) { return s.Id() == name; });
    for (SequenceHandle& s : matching) s.Kill(complete);
}

SequenceHandle Tweener::GetTween(const std::string& name) {
    // Searches from the newest, so when several share a name the latest one playing is returned.
    // Finished ones may still be listed, hence the IsPlaying test.
    for (auto it = sequences_.rbegin(); it != sequences_.rend(); ++it)
        if (it->Id() == name && it->IsPlaying()) return *it;
    return {};
}

TweenHandle Tweener::GetTween() { return tween_; }
void Tweener::SetTween(TweenHandle tween) { tween_ = tween; }

}  // namespace Tavorin
