#include "src/core/UIShow.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace UIAnimation::Scripts {

void UIShow::OnEnable() {
    Engine::Transform* t = transform();
    const Engine::Vector3 scale = t->localScale();
    t->SetLocalScale({0, 0, 0});
    Engine::Tween::To(Engine::TweenProperty<Engine::Vector3>([t] { return t->localScale(); },
                                                             [t](Engine::Vector3 s) { t->SetLocalScale(s); }),
                      scale, duration)
        .SetEase(Engine::Ease::OutBack)
        .SetTarget(this);
    if (!isFade) return;
    auto* image = GetComponent<Engine::Image>();
    if (!image) return;
    const float alpha = image->color.a;
    image->color.a = 0;
    Engine::Tween::To(&image->color.a, alpha, duration).SetDelay(duration).SetTarget(this);
}

void UIShow::OnDisable() {
    Engine::TweenManager::KillByTarget(this, true);
}

}  // namespace UIAnimation::Scripts
