#pragma once
// Raw input of one frame as the platform layer (or an automation script) delivers it, before the
// event system and gesture layer interpret it. Screen points are pixels, origin at the bottom left.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace Engine {

enum class PointerPhase { Down, Move, Up, Cancel };

struct RawPointer {
    int id = 0;  // mouse = 0, fingers = 1..n
    PointerPhase phase = PointerPhase::Down;
    Vector2 position;
};

struct RawKey {
    std::string name;  // "C", "M", "Escape", ... (SDL key names, upper case for letters)
    bool down = true;
};

class RawInput {
public:
    static void PushPointer(RawPointer p) { Pending().pointers.push_back(p); }
    static void PushKey(RawKey k) { Pending().keys.push_back(std::move(k)); }
    // Mouse wheel / desktop pinch: positive zooms in.
    static void PushWheel(float amount) { Pending().wheel += amount; }
    static void SetScreenSize(Vector2 size) { screenSize = size; }

    struct Frame {
        std::vector<RawPointer> pointers;
        std::vector<RawKey> keys;
        float wheel = 0;
    };
    // Hands this frame's input to the event system and starts collecting the next frame's.
    static Frame Take() {
        Frame f = std::move(Pending());
        Pending() = Frame{};
        return f;
    }
    static void Clear() { Pending() = Frame{}; }

    // Size of the drawable surface in pixels.
    static constexpr Vector2 kDefaultScreenSize{750, 1334};
    static inline Vector2 screenSize = kDefaultScreenSize;

private:
    static Frame& Pending() {
        static Frame f;
        return f;
    }
};

}  // namespace Engine
