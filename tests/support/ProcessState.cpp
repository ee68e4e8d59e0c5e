/*
 * Forwards the reset to Engine::TestReset and holds no state itself.
 */
#include "support/ProcessState.h"

#include "engine/core/TestReset.h"

namespace Tavorin::Testing {

void ResetProcessState() {
    Engine::TestReset::RunAll();
}

}  // namespace Tavorin::Testing
