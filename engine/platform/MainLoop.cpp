/*
 * Repeats frames until the body reports its end, pausing between them only when a window is open,
 * then returns the status from Finish.
 */
#include "engine/platform/MainLoop.h"

#include "engine/core/Time.h"
#include "engine/platform/Platform.h"

namespace Engine {

int MainLoop::RunHere(LoopBody& body) {
    while (body.Frame())
        if (Platform::IsInitialized() && !Platform::IsHeadless()) Platform::WaitForNextFrame(Time::targetFrameRate);
    return body.Finish();
}

}  // namespace Engine
