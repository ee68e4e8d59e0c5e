#pragma once
// Checks what the player sees on the screen as it is now: every visible label's text fits its box
// and the screen, is neither empty nor a missing translation, no two visible labels or buttons
// lie over each other, and no picture is drawn over a word. Whatever a full-screen cover (a popup's dimmer) hides is left out.
#include <string>
#include <vector>

namespace Engine {
class Scene;
}

namespace Tavorin::App {

// One line per fault, naming the object by its path; empty when the screen is tidy.
std::vector<std::string> LookFaults(const Engine::Scene& scene);

}  // namespace Tavorin::App
