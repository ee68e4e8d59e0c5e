#pragma once
// The main scene: every screen's objects and their wiring.
#include <string>

#include "app/CommandLine.h"

namespace Engine {
class Scene;
}

namespace Tavorin::App {

void BuildMainScene(Engine::Scene& scene, const Options& options);
// Name of the current game state ("Room", "Creator", ...), for automation.
std::string CurrentStateName();

}  // namespace Tavorin::App
