#pragma once
// What the window system tells a desktop game about its window, put into SDL's own event queue:
// it reaches the game through the same handling as the real event (Platform::PumpEvents), so
// automation and tests can lose focus or minimise without a window manager.

namespace Engine::SdlWindowEvents {

enum class Change { FocusLost, FocusGained, Minimized, Restored };

// Queued for the next Platform::PumpEvents. False when SDL is not running.
bool Push(Change change);

}  // namespace Engine::SdlWindowEvents
