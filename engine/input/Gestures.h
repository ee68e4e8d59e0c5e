#pragma once
// Fingers and the gestures made of them (tap, swipe, drag delta, pinch, twist), fed each frame by
// the event system from the same raw input as the pointer events. The mouse counts as finger 0
// while a button is held; its wheel stands in for a pinch on the desktop.
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/Signal.h"

namespace Engine {

struct Finger {
    int index = 0;  // pointer id: 0 = mouse, 1.. = touches
    float age = 0;  // seconds (unscaled) since it went down
    Vector2 screenPosition;
    Vector2 lastScreenPosition;   // at the start of this frame
    Vector2 startScreenPosition;  // where it went down
    bool startedOverGui = false;
    bool isOverGui = false;  // an interface graphic is under it now
    bool up = false;         // released this frame; dropped at the start of the next
    bool tapped = false;     // released quickly without travelling
    bool swipe = false;      // travelled past the swipe distance while down

    Vector2 ScreenDelta() const { return screenPosition - lastScreenPosition; }
    Vector2 SwipeScreenDelta() const { return screenPosition - startScreenPosition; }
};

using FingerList = std::vector<const Finger*>;

class Gestures {
public:
    // Longest press that still counts as a tap, seconds.
    static inline float tapThreshold = 0.2f;
    // Travel that makes a swipe, in pixels at the 750-wide reference.
    static inline float swipeThreshold = 50.0f;

    static inline Signal<const Finger&> OnFingerDown;
    static inline Signal<const Finger&> OnFingerUp;
    static inline Signal<const Finger&> OnFingerTap;
    static inline Signal<const Finger&> OnFingerSwipe;

    // Every tracked finger, those released this frame included.
    static const std::vector<Finger>& Fingers();
    // Fingers still down, optionally without those that started (or are) over the interface.
    // With requiredCount > 0 the list is empty unless exactly that many remain.
    static FingerList GetFingers(bool ignoreStartedOverGui = false, bool ignoreIsOverGui = false,
                                 int requiredCount = 0);
    static const Finger* FindFinger(int index);

    static Vector2 GetScreenCenter(const FingerList& fingers);
    static Vector2 GetLastScreenCenter(const FingerList& fingers);
    // Average movement this frame, pixels.
    static Vector2 GetScreenDelta(const FingerList& fingers);
    // Ratio of this frame's finger spread to last frame's (> 1 = spreading = zoom in); the wheel
    // multiplies it by (1 + wheelSensitivity) per step when wheelSensitivity > 0.
    static float GetPinchScale(const FingerList& fingers, float wheelSensitivity = 0);
    // Average turn of the fingers around their centre this frame, degrees, counter-clockwise positive.
    static float GetTwistDegrees(const FingerList& fingers);

    // Mouse wheel steps this frame (positive = zoom in) and whether the mouse is over the interface.
    static float WheelDelta();
    static bool MouseOverGui();

    // Screen pixels for a length given at the 750-wide reference.
    static float ReferenceToScreen(float referencePixels);

    // Fed by the event system.
    static void BeginFrame(float unscaledDeltaTime, float wheel, bool mouseOverGui);
    static void PointerDown(int index, Vector2 position, bool overGui);
    static void PointerMove(int index, Vector2 position, bool overGui);
    static void PointerUp(int index, Vector2 position, bool cancelled);

    // Forgets every finger (tests, scene changes). Listeners stay.
    static void Reset();
};

}  // namespace Engine
