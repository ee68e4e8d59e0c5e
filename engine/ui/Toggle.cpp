/*
 * Flips a switch and keeps grouped switches exclusive. Set stores the state, updates the graphic,
 * has the group turn the other toggles off and only then calls its own listeners, so theirs run
 * first. The exchange between toggle and group ends there, because turning off does not notify the
 * group.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}
void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    if (graphic) graphic->SetEnabled(on);
    if (on)
        if (ToggleGroup* g = group_.Get()) g->NotifyToggleOn(this);
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.Get()) old->Unregister(this);
    group_ = g;
    if (!g) return;
    g->Register(this);
    // A toggle that is already on when it joins turns the group's other toggles off.
    if (isOn_) g->NotifyToggleOn(this);
}

bool Toggle::IsInteractable() const {
    return interactable && CanvasGroup::Interactable(gameObject());
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    // In a group that must keep one on, the toggle that is on stays on.
    ToggleGroup* g = group_.Get();
    if (isOn_ && g && !g->allowSwitchOff) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    // Set skips an unchanged state, so the graphic is matched to isOn_ here.
    if (graphic) graphic->SetEnabled(isOn_);
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& t : toggles_)
        if (t && t->isOn()) out.push_back(t.Get());
    return out;
}

void ToggleGroup::SetAllTogglesOff() {
    for (const auto& t : std::vector<Ref<Toggle>>(toggles_))
        if (Toggle* p = t.Get()) p->SetIsOn(false);
}

void ToggleGroup::Register(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    // Also clears out references to toggles that are gone.
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r.Get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on) {
    // Works on a copy, because listeners called through SetIsOn may change the group's membership
    // during the loop.
    for (const auto& t : std::vector<Ref<Toggle>>(toggles_))
        if (Toggle* p = t.Get(); p && p != on) p->SetIsOn(false);
}

}  // namespace Engine
