#include "engine/platform/MainLoop.h"

namespace Engine {

// The data folder is on the disk already: nothing to mount or read back first.
int MainLoop::Run(const std::string&, std::function<std::unique_ptr<LoopBody>()> start) {
    std::unique_ptr<LoopBody> body = start();
    return body ? RunHere(*body) : 2;
}

}  // namespace Engine
