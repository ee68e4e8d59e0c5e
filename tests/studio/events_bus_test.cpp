/*
 * Checks a bus whose static raise calls reach the handlers of one live component. Queued raises
 * wait for the next frame, while immediate ones are delivered inside the call. The fixture's
 * handler turns each delivery into text in `got`, so the tests tick the scene and compare that
 * list to see order and timing.
 */
#include <any>

#include "src/studio/Events.h"
#include "studio/StudioFixture.h"

namespace StudioTest {
namespace {

using OmbrelStudio::Common::Events;

struct StudioEventsTest : StudioFixture {
    Events* events = nullptr;
    std::vector<std::string> got;

    StudioEventsTest() {
        events = scene.CreateObject("events.bus")->AddComponent<Events>();
        events->gEvent.Add([this](const std::string& name, const Events::Parameters& params) {
            // Name and parameters are joined by colons: "now" with {2} becomes "now:2". The cast
            // throws for a parameter that isn't an int, so these tests raise ints or nothing.
            std::string entry = name;
            for (const std::any& p : params) {
                entry += ':';
                entry += std::to_string(std::any_cast<int>(p));
            }
            got.push_back(entry);
        });
    }
};

TEST_F(StudioEventsTest, QueuedEventsArriveTogetherNextFrameAfterImmediateOnes) {
    Events::RaiseEvent("first", {1});
    Events::RaiseEventImmediate("now", {2});
    Events::RaiseEvent("second", {3});
    EXPECT_EQ(got, (std::vector<std::string>{"now:2"}));
    Tick();
    EXPECT_EQ(got, (std::vector<std::string>{"now:2", "first:1", "second:3"}));
    // Further frames must not deliver the same events again.
    Tick(3);
    EXPECT_EQ(got.size(), 3u);
}

TEST_F(StudioEventsTest, EventsRaisedDuringDeliveryWaitOneMoreFrame) {
    // "pong" is raised while "ping" is still being delivered, so it must go into the following
    // frame's batch and not extend the current one.
    events->gEvent.Add([](const std::string& name, const Events::Parameters&) {
        if (name == "ping") Events::RaiseEvent("pong", {});
    });
    Events::RaiseEvent("ping", {});
    Tick();
    EXPECT_EQ(got, (std::vector<std::string>{"ping"}));
    Tick();
    EXPECT_EQ(got, (std::vector<std::string>{"ping", "pong"}));
}

// A delivery cut by deactivation is not lost, and the bus keeps working after it.
TEST_F(StudioEventsTest, DeliveryStoppedByDeactivationResumesOnEnable) {
    Events::RaiseEvent("held", {7});
    // The bus goes inactive before the first tick, so "held" is still queued when delivery stops.
    events->gameObject()->SetActive(false);
    Tick(2);
    EXPECT_TRUE(got.empty());
    EXPECT_FALSE(events->alreadyRaised);
    events->gameObject()->SetActive(true);
    Tick();
    EXPECT_EQ(got, (std::vector<std::string>{"held:7"}));
    Events::RaiseEvent("later", {8});
    Tick();
    EXPECT_EQ(got.back(), "later:8");
}

TEST_F(StudioEventsTest, OneEventsObjectAndItsInstanceEndsWithIt) {
    // The second component is refused with an error, and the first stays the instance.
    auto* second = scene.CreateObject("second")->AddComponent<Events>();
    EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Only one events object."}));
    EXPECT_EQ(Events::Instance(), events);
    // The refused second object is still in the scene here, yet it doesn't move up to become the
    // instance.
    scene.DestroyImmediate(events->gameObject());
    EXPECT_EQ(Events::Instance(), nullptr);
    Events::RaiseEvent("nobody", {});  // dropped with a warning, no crash
    EXPECT_TRUE(log.Has(Engine::LogLevel::Warning, {"nobody"}));
    // A later events object can take the place.
    scene.DestroyImmediate(second->gameObject());
    auto* third = scene.CreateObject("third")->AddComponent<Events>();
    EXPECT_EQ(Events::Instance(), third);
}

}  // namespace
}  // namespace StudioTest
