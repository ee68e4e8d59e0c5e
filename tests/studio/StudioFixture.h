#pragma once
// The input test scene (a root canvas, an event system, a main camera) with the engine's log
// captured, for the studio library's tests.
#include "engine/FileTestSupport.h"
#include "engine/input/InputFixture.h"

namespace StudioTest {

struct StudioFixture : InputTest::InputFixture {
    Engine::Testing::LogCapture log;
};

}  // namespace StudioTest
