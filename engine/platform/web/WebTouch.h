#pragma once
// Script touches in the page: out through the page's hook Module.tavorinTouch(phase, x, y), which
// its test driver turns into real touch events on the canvas, and back in through SDL's fingers.
#include "engine/input/RawInput.h"

namespace Engine::WebTouch {

// x and y in 0..1 of the canvas, origin top left. False when the page has no hook.
bool Send(PointerPhase phase, float x, float y);
// A finger event from the browser.
void Arrived();
// Sent and not yet back. One that never comes back (no driver listens) is given up after a few
// seconds, with a log line, so the script goes on and shows where it went wrong.
bool InFlight();

}  // namespace Engine::WebTouch
