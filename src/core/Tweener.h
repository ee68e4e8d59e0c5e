#pragma once
// Timed animations of a node, built as named sequences:
//
//   Sequence({Scale(0.5f, 0).SetEase(Engine::Ease::InBack), Name("reward_coin_disappear"), Complete(done)});
//
// Each tween operation appends a step to the sequence being built (creating it on first use);
// Sequence ends the build. The braced list keeps the steps in the order they are written (a
// plain argument list would not: C++ leaves its evaluation order open).
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "src/core/Base.h"

namespace Tavorin {

// A step as written inside Sequence({...}): a tween, or one of Delay / Complete / Loops / Name.
struct SequenceStep {
    SequenceStep() = default;
    SequenceStep(Engine::TweenHandle) {}
};

class Tweener : public Base {
public:
    // Steps
    virtual Engine::TweenHandle Move(float time, Vector3 point);
    virtual Engine::TweenHandle Move(float time, float x, float y, float z);
    virtual Engine::TweenHandle Rotate(float time, Vector3 rotation, bool localRotate);
    virtual Engine::TweenHandle Rotate(float time, float x, float y, float z, bool localRotate);
    virtual Engine::TweenHandle Scale(float time, float scale);
    virtual Engine::TweenHandle Scale(float time, float x, float y, float z);
    virtual Engine::TweenHandle Fade(float time, float fade);
    // Inside node classes this member hides the colour type: write Engine::Color there.
    virtual Engine::TweenHandle Color(float time, Engine::Color color);
    virtual Engine::TweenHandle Progress(float time, float value);
    virtual Engine::TweenHandle Value(float time, float start, float finish, std::function<void(float)> setter);
    virtual Engine::TweenHandle Volume(float time, float volume);
    virtual Engine::TweenHandle Field(float time, float value);
    virtual SequenceStep Delay(float time);
    virtual SequenceStep Complete(std::function<void()> callback);
    virtual SequenceStep Loops(int count, Engine::LoopType type);
    virtual SequenceStep Name(std::string name);

    // Control
    virtual Engine::SequenceHandle Sequence(std::initializer_list<SequenceStep> steps = {});
    virtual Engine::SequenceHandle GetSequence();
    virtual Engine::SequenceHandle CreateSequence();
    virtual void DestroySequence(Engine::SequenceHandle sequence, bool complete);
    virtual void StopTweens(bool reset, bool complete);
    virtual void StopTween(const std::string& name, bool complete);
    virtual Engine::SequenceHandle GetTween(const std::string& name);
    virtual Engine::TweenHandle GetTween();
    virtual void SetTween(Engine::TweenHandle tween);

    // Sequences this node started, oldest first (finished ones are dropped when the next starts).
    const std::vector<Engine::SequenceHandle>& sequences() const { return sequences_; }

protected:
    // Appends a tween to the sequence being built and remembers it as the last tween.
    Engine::TweenHandle Add(Engine::TweenHandle tween);

private:
    std::vector<Engine::SequenceHandle> sequences_;
    Engine::TweenHandle tween_;
    std::optional<Engine::SequenceHandle> sequence_;
};

}  // namespace Tavorin
