#pragma once
// The library's two base classes: scene components and data assets that log through their class's
// logger. Components also run actions after a delay.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "src/studio/ObjectLogger.h"

namespace OmbrelStudio::Common {

class OmbrelBehaviour : public Engine::Component, public LogOperations<OmbrelBehaviour> {
public:
    // Runs `action` after `delay` seconds of game time (real time for the second form); the
    // routine stops with this component.
    Engine::RoutineId RunDelayed(float delay, std::function<void()> action);
    Engine::RoutineId RunDelayedRealtime(float delay, std::function<void()> action);
};

// A data asset: a plain record with a name, loaded or made by the game.
class OmbrelAsset : public LogOperations<OmbrelAsset> {
public:
    virtual ~OmbrelAsset() = default;
    std::string name;
};

}  // namespace OmbrelStudio::Common
