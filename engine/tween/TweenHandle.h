#pragma once
// Handles to tweens and sequences. A handle stays safe after its tween has finished or been killed:
// it then reads as inactive and every method on it does nothing. Setters return the handle so calls
// chain: Tween::To(&x, 1, 0.5f).SetEase(Ease::InBack).SetId("pop").
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/tween/Ease.h"

namespace Engine {

class Object;

enum class LoopType : uint8_t {
    Restart,  // every loop plays from the start again
    Yoyo,     // every other loop plays backwards
};

namespace TweenDetail {
struct Playable;
struct Handles;
}  // namespace TweenDetail

template <class Self>
class PlayableHandle {
public:
    Self SetEase(Ease ease) const;
    // Seconds to wait after starting before the first loop plays.
    Self SetDelay(float seconds) const;
    Self SetId(std::string id) const;
    // `count` plays in all; -1 repeats forever.
    Self SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Runs after the last loop, and on Kill(true) / Complete().
    Self OnComplete(std::function<void()> callback) const;
    // Runs every time the values change.
    Self OnUpdate(std::function<void()> callback) const;
    // Key for TweenManager::KillByTarget, and a liveness guard: once the object is destroyed the
    // tween is killed without touching its values or running its callbacks again.
    Self SetTarget(const Object* target) const;
    // true: run on unscaled time (ignores the time scale).
    Self SetUpdate(bool unscaled) const;
    Self Pause() const;
    Self Play() const;

    // complete: jump to the end values and run the completion callback first.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }

    // Not yet finished or killed.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // Seconds into the current loop, and the length of one loop (0 for an inactive handle).
    float Elapsed() const;
    float Duration() const;
    // Empty for an inactive handle.
    std::string_view Id() const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const PlayableHandle&) const = default;

protected:
    PlayableHandle() = default;
    TweenDetail::Playable* Live() const;

    TweenDetail::Playable* record_ = nullptr;
    uint32_t generation_ = 0;

private:
    friend struct TweenDetail::Handles;
    Self Me() const { return static_cast<const Self&>(*this); }
};

// One timed change of a value. A tween appended to a sequence is played by the sequence: control it
// through the sequence (Kill, Complete and Pause on it are ignored).
class TweenHandle : public PlayableHandle<TweenHandle> {
public:
    TweenHandle() = default;
};

// Ordered steps played as one animation. Steps are added until the sequence starts (the first
// TweenManager::Update after it was built); its layout is fixed then.
class SequenceHandle : public PlayableHandle<SequenceHandle> {
public:
    SequenceHandle() = default;

    // At the end of the sequence so far.
    SequenceHandle Append(TweenHandle tween) const;
    SequenceHandle AppendInterval(float seconds) const;
    SequenceHandle AppendCallback(std::function<void()> callback) const;
    // Starts together with the step added last.
    SequenceHandle Join(TweenHandle tween) const;
    // At `time` seconds from the sequence's start.
    SequenceHandle Insert(float time, TweenHandle tween) const;
};

}  // namespace Engine
