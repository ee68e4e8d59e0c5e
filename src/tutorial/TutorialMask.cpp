/*
 * Frames a control with four panels when the show event arrives and hides them on the close event.
 * The control's screen rectangle is turned into canvas units for the panels, while the touch
 * blocker's hole stays in screen pixels. Both grow by the same padding, so the visible hole and
 * the touchable one match.
 */
#include "src/tutorial/TutorialMask.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "src/core/Events.h"
#include "src/tutorial/HoleBlocker.h"

namespace Tavorin::Screens {

using Engine::Vector2;

namespace {

// Far enough past any screen edge for a panel drawn outward from the hole.
constexpr float kFar = 4000;

// An object counts as within itself; a null ancestor is never matched.
bool Within(const Engine::GameObject* object, const Engine::GameObject* ancestor) {
    for (; object; object = object->parent())
        if (object == ancestor) return true;
    return false;
}

void Place(Node* panel, Vector2 pivot, Vector2 position, Vector2 size) {
    if (!panel) return;
    Engine::RectTransform* rect = panel->rectTransform();
    rect->anchorMin = rect->anchorMax = {0.5f, 0.5f};
    rect->pivot = pivot;
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    panel->Activate();
}

}  // namespace

void TutorialMask::Awake() {
    Events::ShowTutorialMask.Add(this, &TutorialMask::OnShowTutorialMask);
    Events::CloseTutorialMask.Add(this, &TutorialMask::OnCloseTutorialMask);
}

void TutorialMask::OnDestroy() {
    Events::ShowTutorialMask.Remove(this, &TutorialMask::OnShowTutorialMask);
    Events::CloseTutorialMask.Remove(this, &TutorialMask::OnCloseTutorialMask);
}

void TutorialMask::OnShowTutorialMask(Engine::RectTransform* rect, bool isBlock) {
    if (!rect) {
        Engine::Log::Warning("tutorial mask: no control to frame");
        return;
    }
    // Several masks can hear the same event, and scope lets just the one in the control's own
    // screen answer.
    if (scope && !Within(rect->gameObject(), scope)) return;
    const Engine::Canvas* canvas = Engine::Canvas::Of(gameObject());
    const float scale = canvas ? canvas->rootCanvas()->scaleFactor() : 1.0f;
    const Engine::Rect target = Engine::Canvas::ScreenRectOf(rect);
    const Vector2 centre = Engine::Canvas::ScreenToLocal(rectTransform(), target.center());
    // At scale 2 with padding 10, a control 200 x 100 pixels gives half sizes 60 and 35. The
    // blocker's margin is then 20 pixels, making its hole 240 wide, the same as 2 * 60 canvas
    // units.
    const float halfWidth = target.width / scale / 2 + padding;
    const float halfHeight = target.height / scale / 2 + padding;

    if (isBlock && blockClick) {
        if (auto* blocker = blockClick->GetComponent<Elements::HoleBlocker>()) {
            const float margin = padding * scale;
            blocker->hole = {target.x - margin, target.y - margin, target.width + 2 * margin,
                             target.height + 2 * margin};
        }
        blockClick->Activate();
    }
    // Each panel is drawn outward from its inner edge, which lies on the hole.
    Place(left, {1, 0.5f}, {centre.x - halfWidth, centre.y}, {kFar, 2 * halfHeight});
    // The side panels are only as tall as the hole, and the top and bottom ones begin where they
    // end, so the four meet without overlapping.
    Place(right, {0, 0.5f}, {centre.x + halfWidth, centre.y}, {kFar, 2 * halfHeight});
    Place(top, {0.5f, 0}, {0, centre.y + halfHeight}, {kFar, kFar});
    Place(bottom, {0.5f, 1}, {0, centre.y - halfHeight}, {kFar, kFar});
}

// The event names no control, so this runs whatever the scope.
void TutorialMask::OnCloseTutorialMask() {
    Show(blockClick, false);
    Show(left, false);
    Show(right, false);
    Show(top, false);
    Show(bottom, false);
}

}  // namespace Tavorin::Screens
