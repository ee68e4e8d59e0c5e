/*
 * Tracks pressed pointers in one static state and derives taps, swipes, pinch and twist from it.
 * BeginFrame has to run before the frame's pointer calls: it drops released fingers and makes the
 * current positions the last ones, which the delta, pinch and twist queries compare against.
 * PointerDown, PointerMove and PointerUp then edit the list and invoke the signals inside the
 * call. Finger pointers handed out by the queries point into that list, so they must not be kept
 * past the next PointerDown, BeginFrame or Reset.
 */
#include "engine/input/Gestures.h"

#include <cmath>

#include "engine/core/TestReset.h"
#include "engine/input/RawInput.h"

namespace Engine {
namespace {

struct State {
    std::vector<Finger> fingers;
    float wheel = 0;
    bool mouseOverGui = false;
};

State& S() {
    static State s;
    return s;
}

Finger* Find(int index) {
    // Skips released entries: a finger lifted and pressed again within one frame has two entries
    // with the same index, and only the newer one may be changed.
    for (Finger& f : S().fingers)
        if (f.index == index && !f.up) return &f;
    return nullptr;
}

// `position` picks this frame's or last frame's point of each finger.
Vector2 Center(const FingerList& fingers, Vector2 Finger::*position) {
    if (fingers.empty()) return {};
    Vector2 sum;
    for (const Finger* f : fingers) sum += f->*position;
    return sum / static_cast<float>(fingers.size());
}

// Needs a non-empty list, since it divides by the size; GetPinchScale calls it with two fingers or
// more.
float AverageSpread(const FingerList& fingers, Vector2 Finger::*position) {
    const Vector2 c = Center(fingers, position);
    float sum = 0;
    for (const Finger* f : fingers) sum += Vector2::Distance(f->*position, c);
    return sum / static_cast<float>(fingers.size());
}

}  // namespace

const std::vector<Finger>& Gestures::Fingers() {
    return S().fingers;
}

FingerList Gestures::GetFingers(bool ignoreStartedOverGui, bool ignoreIsOverGui, int requiredCount) {
    FingerList out;
    for (const Finger& f : S().fingers) {
        if (f.up) continue;
        if (ignoreStartedOverGui && f.startedOverGui) continue;
        if (ignoreIsOverGui && f.isOverGui) continue;
        out.push_back(&f);
    }
    if (requiredCount > 0 && static_cast<int>(out.size()) != requiredCount) out.clear();
    return out;
}

const Finger* Gestures::FindFinger(int index) {
    return Find(index);
}

Vector2 Gestures::GetScreenCenter(const FingerList& fingers) {
    return Center(fingers, &Finger::screenPosition);
}

Vector2 Gestures::GetLastScreenCenter(const FingerList& fingers) {
    return Center(fingers, &Finger::lastScreenPosition);
}

Vector2 Gestures::GetScreenDelta(const FingerList& fingers) {
    return GetScreenCenter(fingers) - GetLastScreenCenter(fingers);
}

float Gestures::GetPinchScale(const FingerList& fingers, float wheelSensitivity) {
    float scale = 1;
    if (fingers.size() >= 2) {
        const float last = AverageSpread(fingers, &Finger::lastScreenPosition);
        const float now = AverageSpread(fingers, &Finger::screenPosition);
        // Fingers 100 px apart last frame and 150 px now have spreads of 50 and 75, so the scale
        // is 1.5. A zero spread on either side leaves it at 1.
        if (last > 0 && now > 0) scale = now / last;
    }
    // Exponential, so steps in and out cancel: at sensitivity 0.1, two steps give 1.21 and minus
    // two give 1/1.21. It applies even with no fingers.
    if (wheelSensitivity > 0 && S().wheel != 0) scale *= std::pow(1 + wheelSensitivity, S().wheel);
    return scale;
}

float Gestures::GetTwistDegrees(const FingerList& fingers) {
    if (fingers.size() < 2) return 0;
    const Vector2 c = GetScreenCenter(fingers), lc = GetLastScreenCenter(fingers);
    float sum = 0;
    int counted = 0;
    for (const Finger* f : fingers) {
        const Vector2 a = f->lastScreenPosition - lc, b = f->screenPosition - c;
        if (a.Length() < 1e-3f || b.Length() < 1e-3f) continue;  // a finger on the centre has no angle
        sum += Mathf::DeltaAngle(std::atan2(a.y, a.x) * kRad2Deg, std::atan2(b.y, b.x) * kRad2Deg);
        ++counted;
    }
    // Skipped fingers stay out of the divisor: with one finger on the centre and two turned by 10
    // and 20 degrees, the result is 15.
    return counted ? sum / static_cast<float>(counted) : 0;
}

float Gestures::WheelDelta() {
    return S().wheel;
}
bool Gestures::MouseOverGui() {
    return S().mouseOverGui;
}

float Gestures::ReferenceToScreen(float referencePixels) {
    const float width = RawInput::screenSize.x > 0 ? RawInput::screenSize.x : 750.0f;
    return referencePixels * width / 750.0f;
}

void Gestures::BeginFrame(float unscaledDeltaTime, float wheel, bool mouseOverGui) {
    State& s = S();
    std::erase_if(s.fingers, [](const Finger& f) { return f.up; });
    for (Finger& f : s.fingers) {
        f.age += unscaledDeltaTime;
        // Set once a frame, so several moves within the frame add up in ScreenDelta.
        f.lastScreenPosition = f.screenPosition;
    }
    s.wheel = wheel;
    s.mouseOverGui = mouseOverGui;
}

void Gestures::PointerDown(int index, Vector2 position, bool overGui) {
    if (Find(index)) PointerUp(index, position, true);  // a lost release: close the old touch first
    Finger f;
    f.index = index;
    f.screenPosition = f.lastScreenPosition = f.startScreenPosition = position;
    f.startedOverGui = f.isOverGui = overGui;
    S().fingers.push_back(f);
    OnFingerDown.Invoke(f);
}

void Gestures::PointerMove(int index, Vector2 position, bool overGui) {
    Finger* f = Find(index);
    if (!f) return;  // mouse hovering without a button
    f->screenPosition = position;
    f->isOverGui = overGui;
    // The flag latches, so a touch reports at most one swipe even if it returns to its start. On a
    // 1500-pixel-wide screen the default threshold of 50 becomes 100 pixels.
    if (!f->swipe && f->SwipeScreenDelta().Length() >= ReferenceToScreen(swipeThreshold)) {
        f->swipe = true;
        const Finger copy = *f;  // listeners may add fingers, moving the list
        OnFingerSwipe.Invoke(copy);
    }
}

void Gestures::PointerUp(int index, Vector2 position, bool cancelled) {
    Finger* f = Find(index);
    if (!f) return;
    // Applies the release point first, so travel that arrives only with the release can still
    // become a swipe and rule out the tap.
    if (!cancelled) PointerMove(index, position, f->isOverGui);
    // Looked up again because a swipe listener may have changed the list and left the old pointer
    // dangling.
    f = Find(index);
    if (!f) return;
    // Marked before the signals go out, so a listener that calls GetFingers no longer gets this
    // finger, while Fingers still lists it until the next BeginFrame.
    f->up = true;
    f->tapped = !cancelled && !f->swipe && f->age <= tapThreshold;
    const Finger copy = *f;
    if (copy.tapped) OnFingerTap.Invoke(copy);
    OnFingerUp.Invoke(copy);
}

void Gestures::Reset() {
    S() = State{};
}

namespace {
void ResetForTests() {
    Gestures::Reset();
    Gestures::OnFingerDown.RemoveAll();
    Gestures::OnFingerUp.RemoveAll();
    Gestures::OnFingerTap.RemoveAll();
    Gestures::OnFingerSwipe.RemoveAll();
}
const TestReset testReset{"Engine::Gestures", &ResetForTests};
}  // namespace

}  // namespace Engine
