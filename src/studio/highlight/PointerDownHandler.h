#pragma once
// Raises pointerEvent whenever a pointer goes down on its object.
#include "engine/input/PointerEvents.h"
#include "engine/input/Signal.h"
#include "src/studio/OmbrelBehaviour.h"

namespace OmbrelStudio::UI::Highlight {

class PointerDownHandler : public Common::OmbrelBehaviour, public Engine::IPointerDownHandler {
public:
    Engine::Signal<> pointerEvent;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
};

}  // namespace OmbrelStudio::UI::Highlight
