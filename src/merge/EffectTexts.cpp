#include "src/merge/EffectTexts.h"

#include <algorithm>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

namespace Tavorin {

void MergeEffectText::Show() {
    Activate();
    SetScale(1);  // a word shown again mid-pop pops from its full size, not from where it was
    if (effect) effect->Play();
    StartRoutine(HideLater());
}

Engine::Routine MergeEffectText::HideLater() {
    co_await Engine::WaitForSeconds(kShowSeconds);
    Deactivate();  // ends the timers of later calls too
}

MergeEffectText* EffectTexts::Word(int type) const {
    switch (static_cast<EType>(type)) {
        case EType::Cool:
            return cool;
        case EType::Nice:
            return nice;
        case EType::Amazing:
            return amazing;
        case EType::Wow:
            return wow;
        case EType::Perfect:
            return perfect;
    }
    return nullptr;
}

void EffectTexts::ShowEffect(int type, Vector3 position) {
    MergeEffectText* word = Word(type);
    if (!word) return;
    const Engine::Camera* camera = Engine::Camera::main();
    if (space && camera && rectTransform()) {
        const Vector3 screen = camera->WorldToScreenPoint(space->TransformPoint(position));
        const Vector2 local = Engine::Canvas::ScreenToLocal(rectTransform(), screen.xy());
        position = {local.x, local.y, 0};
    }
    // Inside the screen's margins, whatever the cell's place.
    if (Engine::RectTransform* area = rectTransform(); area && word->rectTransform()) {
        const Engine::Rect r = area->rect();
        const Vector2 half = word->rectTransform()->sizeDelta * 0.5f + Vector2{kMargin, kMargin};
        position.x = std::clamp(position.x, std::min(0.0f, r.x + half.x), std::max(0.0f, r.x + r.width - half.x));
        position.y = std::clamp(position.y, std::min(0.0f, r.y + half.y), std::max(0.0f, r.y + r.height - half.y));
    }
    // A new word takes the place of the one on screen.
    for (int other = 0; other <= static_cast<int>(EType::Perfect); ++other)
        if (MergeEffectText* shown = Word(other); shown && shown != word) shown->Deactivate();
    word->SetPosition(position);
    word->Show();
}

}  // namespace Tavorin
