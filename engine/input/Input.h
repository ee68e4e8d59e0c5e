#pragma once
// Keyboard state of the current frame, for the development cheats. Names as RawInput delivers
// them ("C", "Escape"); letters match in either case.
#include <string_view>
#include <vector>

#include "engine/input/RawInput.h"

namespace Engine {

class Input {
public:
    static bool GetKey(std::string_view name);
    // Pressed or released during this frame.
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    // Off: a finger that touches down while another is held is ignored.
    static inline bool multiTouchEnabled = true;
    // Fingers on the screen at the end of this frame's input, counted from the raw touches
    // whatever multiTouchEnabled says (the mouse is not a finger).
    static int TouchCount();

    // Fed by the event system once a frame.
    static void BeginFrame(const std::vector<RawKey>& keys, const std::vector<RawPointer>& pointers = {});
    static void Reset();
};

}  // namespace Engine
