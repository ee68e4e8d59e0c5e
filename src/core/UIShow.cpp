/*
 * Scales a panel and its companions between nothing and their resting layout. OnEnable records
 * that layout and tweens share_ from 0 to 1 through Apply; Leave tweens it back to 0, and
 * OnDisable ends any tween and restores the layout.
 */
#include "src/core/UIShow.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace UIAnimation::Scripts {

void UIShow::RecordRest() {
    rest_.clear();
    Engine::Transform* panel = transform();
    pivot_ = panel->localPosition();
    rest_.push_back({panel, pivot_, panel->localScale()});
    for (Engine::Transform* t : companions)
        if (t) rest_.push_back({t, t->localPosition(), t->localScale()});
}

void UIShow::Apply(float share) {
    share_ = share;
    for (const Rest& r : rest_) {
        r.transform->SetLocalScale(r.scale * share);
        // With the pivot at x 100 and a companion resting at 160, a share of 0.5 puts it at 130.
        // The panel rests on the pivot, so it only scales.
        r.transform->SetLocalPosition(pivot_ + (r.position - pivot_) * share);
    }
}

void UIShow::RestoreRest() {
    if (!rest_.empty()) Apply(1);
}

void UIShow::OnEnable() {
    leaving_ = false;
    // Must come before Apply(0), or the zero scale would be recorded as the rest.
    RecordRest();
    Apply(0);
    Engine::Tween::To(Engine::TweenProperty<float>([this] { return share_; }, [this](float s) { Apply(s); }), 1,
                      duration)
        .SetEase(Engine::Ease::OutBack)
        .SetTarget(this);
    if (!isFade) return;
    auto* image = GetComponent<Engine::Image>();
    if (!image) return;
    const float alpha = image->color.a;
    image->color.a = 0;
    Engine::Tween::To(&image->color.a, alpha, duration).SetDelay(duration).SetTarget(this);
}

void UIShow::Leave(std::function<void()> done) {
    Engine::TweenManager::KillByTarget(this, true);
    leaving_ = true;
    Engine::Tween::To(Engine::TweenProperty<float>([this] { return share_; }, [this](float s) { Apply(s); }), 0,
                      duration)
        .SetEase(Engine::Ease::InBack)
        .SetTarget(this)
        .OnComplete([this, done = std::move(done)] {
            leaving_ = false;
            if (done) done();
        });
}

void UIShow::OnDisable() {
    // Completing the tweens brings a pending fade to its full alpha; RestoreRest then undoes any
    // shrinking by Leave.
    Engine::TweenManager::KillByTarget(this, true);
    RestoreRest();
    leaving_ = false;
}

}  // namespace UIAnimation::Scripts
