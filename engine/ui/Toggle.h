#pragma once
// An on/off switch flipped by a click. In a group, turning one on turns the others off.
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"
#include "engine/input/Signal.h"

namespace Engine {

class Graphic;
class ToggleGroup;

class Toggle : public Component, public IPointerClickHandler {
public:
    bool interactable = true;
    Graphic* graphic = nullptr;  // shown while on (the check mark)
    Signal<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    ToggleGroup* group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);
    bool IsInteractable() const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDestroy() override { SetGroup(nullptr); }

private:
    void Set(bool on, bool notify);
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
public:
    // Whether clicking the toggle that is on may leave the group with none on.
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void NotifyToggleOn(Toggle* t);
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace Engine
