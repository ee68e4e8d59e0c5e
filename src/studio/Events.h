#pragma once
// A bus of named events with queued delivery: events raised in one frame are delivered together
// on the next frame, in raise order; events raised during a delivery wait for the frame after.
// One events object per scene; its handlers get the event's name and parameters.
#include <any>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/input/Signal.h"
#include "src/studio/OmbrelBehaviour.h"

namespace OmbrelStudio::Common {

class Events : public OmbrelBehaviour {
public:
    using Parameters = std::vector<std::any>;

    // The live events object, or null.
    static Events* Instance() { return gInstance.Get(); }

    // Handlers of this object.
    Engine::Signal<const std::string&, const Parameters&> gEvent;

    // Runs every handler now. Without an events object nothing is delivered (a warning is logged).
    static void RaiseEventImmediate(const std::string& name, const Parameters& params = {});
    // Queues the event for the next frame.
    static void RaiseEvent(const std::string& name, Parameters params = {});

    bool alreadyRaised = false;  // a delivery is pending
    std::vector<std::pair<std::string, Parameters>> eventQueue;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartDelivery();
    Engine::Routine Deliver();

    static inline Engine::Ref<Events> gInstance;
};

}  // namespace OmbrelStudio::Common
