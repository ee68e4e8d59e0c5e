/*
 * Passes each pointer press on to the listeners of pointerEvent, without the event's data.
 */
#include "src/studio/highlight/PointerDownHandler.h"

namespace OmbrelStudio::UI::Highlight {

void PointerDownHandler::OnPointerDown(Engine::PointerEventData&) { pointerEvent.Invoke(); }

}  // namespace OmbrelStudio::UI::Highlight
