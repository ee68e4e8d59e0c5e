#pragma once
// The window (or, headless, an offscreen 750 x 1334 surface), the renderer, input events and
// frame pacing. Init may be called again after Shutdown.
#include <string>

#include "engine/core/FrameStats.h"
#include "engine/core/Math.h"
#include "engine/input/RawInput.h"

namespace Engine {

class Scene;

struct PlatformOptions {
    bool headless = false;
    int windowWidth = 375, windowHeight = 667;
    std::string title = "Tavorin";
};

class Platform {
public:
    // Whether a window can be shown (a desktop session, a browser page); asked before Init.
    static bool HasDisplay();
    static bool Init(const PlatformOptions& options);
    static void Shutdown();
    static bool IsInitialized();
    static bool IsHeadless();
    // Drawable pixels.
    static Vector2 ScreenSize();

    // Turns this frame's window and input events into RawInput and application pause / quit
    // broadcasts. False once the app is asked to quit.
    static bool PumpEvents(Scene& scene);
    // Between the pause and the resume broadcasts (the window lost focus or was minimised, or
    // the app went to the background).
    static bool IsPaused();
    // Sends the app to the background (or back) at once, outside a frame.
    static void SetBackground(Scene& scene, bool background);
    // One frame of the game loop: PumpEvents, then a tick of `dt` unless the app is paused. A
    // paused desktop game stands still as a phone app in the background does: no updates and
    // no game time (the window keeps its last picture). False once the app is asked to quit.
    static bool Frame(Scene& scene, float dt);
    // Clears, draws every enabled camera by depth (background, world sprites and meshes), then
    // the canvases, and presents; unless the frame would show exactly what the window shows
    // already (and the window has not been uncovered or resized since).
    static void RenderFrame(Scene& scene);
    // Time spent drawing and presenting since the last call, screenshots included.
    static FrameTimes TakeRenderTimes();
    // Renders a frame and writes it as a PNG.
    static bool SaveScreenshot(Scene& scene, const std::string& pngPath);
    // The pointer of an automation script (screen pixels, origin bottom left). On the desktop it
    // goes straight into this frame's input; in the page it goes out through the page's hook to
    // its test driver and comes back as a real touch event, the way a finger's would.
    static void Touch(PointerPhase phase, Vector2 position);
    // Script touches sent out and not yet back; the game waits for them before its next tick.
    static bool TouchesInFlight();
    // Sleeps so frames start 1 / targetFps apart (the desktop's own loop; the browser paces itself).
    static void WaitForNextFrame(int targetFps = 60);
};

}  // namespace Engine
