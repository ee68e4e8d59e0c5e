#pragma once
// Process-wide state of the engine and the game: static managers, the hub, the installed outside
// services, caches and switches. Every test fixture that touches any of it calls
// ResetProcessState() before and after its test, so that a test passes alone, in any order and in
// one process with all the others.
namespace Tavorin::Testing {

// Puts all of that state back as a fresh process has it: workers finished and their queued
// continuations dropped, real time and the real clock, the default random seed, empty
// preferences, the default data and assets folders, no tweens, prefabs or pending input, the
// local outside services with an empty configuration, the locale's language, no recorded haptics,
// an empty hub and every static manager at its initial values. Each manager registers its reset
// next to its state (Engine::TestReset); this runs every registered one.
void ResetProcessState();

}  // namespace Tavorin::Testing
