/*
 * Converts between a pointer position, a fraction of the track and a value. A press or drag
 * becomes a fraction from 0 to 1, SetNormalizedValue maps it to the value range, and Set stores
 * the result, moves the rectangles and then tells listeners. Drawing goes the other way, from the
 * value to a fraction to anchors.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Engine {
namespace {
bool Vertical(Slider::Direction d) {
    return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom;
}
bool Reversed(Slider::Direction d) {
    return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom;
}
}  // namespace

void Slider::SetValue(float v) {
    Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float v, bool notify) {
    // minValue may be larger than maxValue: the clamp needs ordered bounds, while the fraction
    // conversions keep the given order.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    if (std::isnan(v)) v = lo;
    v = Mathf::Clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    // An unchanged value stops here, so dragging within one whole-number step neither redraws nor
    // calls listeners.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    return Mathf::InverseLerp(minValue, maxValue, value_);
}

void Slider::SetNormalizedValue(float t) {
    SetValue(Mathf::Lerp(minValue, maxValue, Mathf::Clamp01(t)));
}

bool Slider::IsInteractable() const {
    return interactable && CanvasGroup::Interactable(gameObject());
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::SetFromPointer(Vector2 screen) {
    // The track is the handle's (or fill's) parent rectangle, else the slider's own.
    RectTransform* track = rectTransform();
    if (RectTransform* moving = handleRect ? handleRect : fillRect)
        if (GameObject* p = moving->gameObject()->parent(); p && p->rectTransform())
            track = p->rectTransform();
    if (!track) return;
    const Vector2 local = Canvas::ScreenToLocal(track, screen);
    const Rect r = track->rect();
    float t = Vertical(direction) ? Mathf::InverseLerp(r.y, r.y + r.height, local.y)
                                  : Mathf::InverseLerp(r.x, r.x + r.width, local.x);
    // The fraction was measured from the left or bottom. For RightToLeft, a press a quarter of the
    // way across gives 0.75, and UpdateVisuals then fills from 0.25 to 1.
    if (Reversed(direction)) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const int axis = Vertical(direction) ? 1 : 0;
    const bool reversed = Reversed(direction);
    auto component = [axis](Vector2& v) -> float& { return axis == 0 ? v.x : v.y; };
    if (fillRect) {
        Vector2 lo{0, 0}, hi{1, 1};
        if (reversed)
            component(lo) = 1 - t;
        else
            component(hi) = t;
        fillRect->anchorMin = lo;
        fillRect->anchorMax = hi;
    }
    if (handleRect) {
        Vector2 lo{0, 0}, hi{1, 1};
        // Equal anchors pin the handle to one point along the axis, while it still spans the track
        // across it.
        component(lo) = component(hi) = reversed ? 1 - t : t;
        handleRect->anchorMin = lo;
        handleRect->anchorMax = hi;
    }
}

}  // namespace Engine
