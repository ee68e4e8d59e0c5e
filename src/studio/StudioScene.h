#pragma once
#include "src/core/SceneContext.h"

namespace Tavorin {

// With --dev: the highlight overlay's demo. Without it nothing is built.
void BuildStudioScene(SceneContext& context);

}  // namespace Tavorin
