#pragma once
// Who drives the frames. On the desktop a loop of our own runs them and returns the exit status; in
// the browser the page's animation frames call them, and the runtime stays up after main returns.
#include <functional>
#include <memory>
#include <string>

namespace Engine {

// One run of the game, stepped a frame at a time. A frame never blocks: whatever waits for the
// network, the disk or the clock does so across frames.
class LoopBody {
public:
    virtual ~LoopBody() = default;
    // One frame; false when the run is over (a finished script, a quit).
    virtual bool Frame() = 0;
    // After the last frame: saves, shuts down and gives the exit status.
    virtual int Finish() = 0;
    // The page went out of sight or came back. Its frames stop while hidden, so the game hears of
    // it now instead of at the next frame.
    virtual void Hidden(bool hidden) = 0;
};

class MainLoop {
public:
    // Makes the data folder durable (the browser's storage, read back before anything else reads
    // it), builds the run with `start` (null: a set-up error, status 2) and runs its frames. The
    // desktop returns the exit status at the end; the browser returns 0 at once and prints the
    // status on the console when the run ends.
    static int Run(const std::string& dataFolder, std::function<std::unique_ptr<LoopBody>()> start);
    // The desktop's loop, also for tests: frames until the body stops, paced to the target frame
    // rate with a window.
    static int RunHere(LoopBody& body);
};

}  // namespace Engine
