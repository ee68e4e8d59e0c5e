/*
 * Plays one clip at a time by turning elapsed game time into a position t from 0 to 1 and handing
 * it to the clip's own function or to a built-in shape. Play records the object's pose and samples
 * t = 0 at once; Update then advances the clock and samples until the clip ends, is replaced or is
 * stopped. playing_ is an index into clips_, or -1 when idle. Built-in movements are computed from
 * the recorded pose, not the current one, so errors do not build up from frame to frame.
 */
#include "engine/anim/ClipAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

int ClipAnimation::Find(std::string_view name) const {
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].name == name) return static_cast<int>(i);
    return -1;
}

void ClipAnimation::Add(Clip clip) {
    if (clip.length < 0) {
        Log::Warning("clip animation on ", gameObject()->name, ": clip ", clip.name,
                     " has a negative length");
        clip.length = 0;
    }
    // Replacing in place keeps every index stable, so playing_ stays right while another clip
    // runs. If the clip being replaced is the one playing, it is stopped first and its callback is
    // dropped.
    if (int i = Find(clip.name); i >= 0) {
        if (playing_ == i) Stop();
        clips_[i] = std::move(clip);
    } else {
        clips_.push_back(std::move(clip));
    }
}

void ClipAnimation::AddClip(const std::string& name, float length, ClipFunction function, bool loop) {
    Add({name, length, loop, std::move(function)});
}

void ClipAnimation::AddClip(const std::string& name, ClipShape shape, float length, bool loop, float amount) {
    // Fades have no size, so their amount stays 0 and is not read.
    if (amount == 0) {
        bool ui = gameObject()->rectTransform() != nullptr;
        switch (shape) {
            case ClipShape::Pulse:
                amount = 0.1f;
                break;
            case ClipShape::Shake:
                amount = 10;
                break;
            case ClipShape::Pop:
                amount = 1.70158f;
                break;
            case ClipShape::Spin:
                amount = 1;
                break;
            case ClipShape::Bounce:
            case ClipShape::Float:
                amount = ui ? 20.0f : 0.2f;
                break;
            case ClipShape::FadeIn:
            case ClipShape::FadeOut:
                break;
        }
    }
    Add({name, length, loop, nullptr, shape, amount});
}

void ClipAnimation::Play(const std::string& name, std::function<void()> onComplete) {
    int i = Find(name);
    if (i < 0) {
        Log::Warning("clip animation on ", gameObject()->name, ": no clip named ", name);
        return;
    }
    // A clip replacing another keeps the first start pose, so repeated plays do not drift.
    if (playing_ < 0) {
        startPosition_ = transform()->localPosition();
        startEuler_ = transform()->localEulerAngles();
        startScale_ = transform()->localScale();
    }
    playing_ = i;
    elapsed_ = 0;
    onComplete_ = std::move(onComplete);
    // Shows the first pose without waiting for the next Update; a Pop, for example, is at scale 0
    // straight away.
    Sample(clips_[i], 0);
}

void ClipAnimation::Play(std::function<void()> onComplete) {
    // A defaultClip that names no known clip ends in a warning; it does not fall back to the first
    // clip.
    if (!defaultClip.empty()) {
        Play(defaultClip, std::move(onComplete));
    } else if (!clips_.empty()) {
        Play(clips_[0].name, std::move(onComplete));
    } else {
        Log::Warning("clip animation on ", gameObject()->name, ": no clips to play");
    }
}

// The pose is not restored, so the next Play records whatever pose the object has by then as its
// start.
void ClipAnimation::Stop() {
    playing_ = -1;
    onComplete_ = nullptr;
}

bool ClipAnimation::IsPlaying(std::string_view name) const {
    return playing_ >= 0 && clips_[playing_].name == name;
}

std::string ClipAnimation::CurrentClip() const {
    return playing_ >= 0 ? clips_[playing_].name : std::string();
}

float ClipAnimation::Length(std::string_view name) const {
    int i = Find(name);
    return i >= 0 ? clips_[i].length : 0.0f;
}

std::vector<std::string> ClipAnimation::ClipNames() const {
    std::vector<std::string> names;
    for (const Clip& c : clips_) names.push_back(c.name);
    return names;
}

void ClipAnimation::Start() {
    started_ = true;
    if (playAutomatically && !IsPlaying()) Play();
}

void ClipAnimation::OnEnable() {
    // Before Start has run this does nothing, which leaves the first automatic play to Start.
    if (started_ && playAutomatically) Play();
}

void ClipAnimation::OnDisable() {
    Stop();
}

void ClipAnimation::Update() {
    if (playing_ < 0) return;
    elapsed_ += Time::deltaTime;
    const Clip& clip = clips_[playing_];
    // A loop wraps its time: with length 2 and 5 seconds elapsed, t is 1 / 2 = 0.5. A looping clip
    // of length 0 skips this branch, avoiding a division by zero, and ends below like a one-shot.
    if (clip.loop && clip.length > 0) {
        Sample(clip, std::fmod(elapsed_, clip.length) / clip.length);
        return;
    }
    if (elapsed_ < clip.length) {
        Sample(clip, elapsed_ / clip.length);
        return;
    }
    // The last frame usually oversteps the length, so the end pose is set exactly. playing_ is
    // cleared before the callback runs, otherwise a clip started by the callback would be
    // cancelled here.
    Sample(clip, 1);
    playing_ = -1;
    // The callback may start another clip.
    if (auto done = std::move(onComplete_)) done();
}

void ClipAnimation::Sample(const Clip& clip, float t) {
    if (clip.function)
        clip.function(gameObject(), t);
    else
        SampleShape(clip, t);
}

void ClipAnimation::SampleShape(const Clip& clip, float t) {
    Transform* tr = transform();
    float a = clip.amount;
    switch (clip.shape) {
        case ClipShape::Pulse:
            // Smooth at both ends, so a looping pulse has no kink.
            tr->SetLocalScale(startScale_ * (1 + a * (0.5f - 0.5f * std::cos(2 * kPi * t))));
            break;
        case ClipShape::Shake:
            // Four full swings, with 1 - t shrinking them to nothing at the end. With amount 10,
            // the first peak near t = 1/16 is about 9.4 degrees.
            tr->SetLocalEulerAngles(startEuler_ + Vector3{0, 0, a * std::sin(2 * kPi * 4 * t) * (1 - t)});
            break;
        case ClipShape::Pop: {
            // Back-out ease: past 1 and back.
            float u = t - 1;
            // At t = 0, u is -1 and the factor is 1 - (a + 1) + a = 0; at t = 1 it is exactly 1.
            // The default amount peaks at about 1.1 near t = 0.58.
            tr->SetLocalScale(startScale_ * (1 + (a + 1) * u * u * u + a * u * u));
            break;
        }
        case ClipShape::FadeIn:
            SetAlpha(t);
            break;
        case ClipShape::FadeOut:
            SetAlpha(1 - t);
            break;
        case ClipShape::Bounce:
            // The absolute sine gives two hops per clip: with amount 20 they reach about 15 and
            // then 5.
            tr->SetLocalPosition(startPosition_ +
                                 Vector3{0, a * std::fabs(std::sin(2 * kPi * t)) * (1 - t), 0});
            break;
        case ClipShape::Spin:
            tr->SetLocalEulerAngles(startEuler_ - Vector3{0, 0, std::fmod(360.0f * a * t, 360.0f)});
            break;
        case ClipShape::Float:
            tr->SetLocalPosition(startPosition_ + Vector3{0, a * std::sin(2 * kPi * t), 0});
            break;
    }
}

void ClipAnimation::SetAlpha(float alpha) {
    if (setAlpha) {
        setAlpha(alpha);
    } else if (auto* group = GetComponent<CanvasGroup>()) {
        group->alpha = alpha;
    } else if (auto* graphic = GetComponent<Graphic>()) {
        graphic->color.a = alpha;
    } else if (auto* sprite = GetComponent<SpriteRenderer>()) {
        sprite->color.a = alpha;
    }
}

}  // namespace Engine
