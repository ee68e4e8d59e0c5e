/*
 * Advances the frame clocks, the game ones scaled by timeScale and the others by real time, and
 * puts them back to their starting values.
 */
#include "engine/core/Time.h"

#include "engine/core/TestReset.h"

namespace Engine {

void Time::BeginFrame(float realSeconds) {
    unscaledDeltaTime = realSeconds;
    deltaTime = realSeconds * timeScale;
    time += deltaTime;
    unscaledTime += realSeconds;
    realtimeSinceStartup += realSeconds;
    ++frameCount;
}

void Time::Reset() {
    deltaTime = unscaledDeltaTime = 0;
    time = unscaledTime = realtimeSinceStartup = 0;
    frameCount = 0;
    timeScale = 1;
    targetFrameRate = 60;
}

namespace {
void ResetForTests() {
    Time::Reset();
    // Time::Reset leaves fixedStep as it was, so tests clear it here.
    Time::fixedStep = false;
}
const TestReset testReset{"Engine::Time", &ResetForTests};
}  // namespace

}  // namespace Engine
